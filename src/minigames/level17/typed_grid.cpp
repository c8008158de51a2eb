/*
 * Lets an L-shaped piece be dragged over a grid of typed cells and shows where it would fit.
 * `types` is the lasting layout, while `itemTypes` is a working copy that is filled anew at each
 * rebuild. During a drag GetDots rebuilds the grid, which wipes the old marks, and ChangeType
 * marks the covered cells and sets `canPut`. OnDragEnd then decides whether the piece goes home.
 * SetFull and SetEmpty write the covered cells into `types`, where the next rebuild picks them up.
 */
#include "minigames/level17/typed_grid.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_camera.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

using ItemType = ItemType_Level17;

// GetIndex uses this width to find a cell's place in `types`: (3, 2) gives 13. That agrees with
// Slot only if `hCount` is 5 too.
constexpr int kSide = 5;

}  // namespace

void Item_Level17::Describe(Type<Item_Level17>& type) {
  type.Extends<BaseObject>()
      .Field("spRender", &Item_Level17::spRender)
      .Field("arrayItem", &Item_Level17::arrayItem)
      .Method("ChangePicture", &Item_Level17::ChangePicture);
}

void Item_Level17::SetCurrentIndex(ZubPoint2 index) {
  oldIndex = std::exchange(currentIndex, index);
}

void Item_Level17::ShowType(ItemType shown) {
  // These two have no picture, so the cell keeps the one it shows.
  if (shown == ItemType::none || shown == ItemType::empty) return;
  const size_t look = shown == ItemType::white ? 2 : shown == ItemType::red ? 1 : 0;
  spRender->picture = arrayItem->sprites.at(look);
}

void ArrayItem_Level17::Describe(Type<ArrayItem_Level17>& type) {
  type.Extends<InstanceList>()
      .Field("types", &ArrayItem_Level17::types)
      .Field("sprites", &ArrayItem_Level17::sprites);
}

void ArrayItem_Level17::ReadyCreat() {
  index = 0;
  itemTypes = std::vector(static_cast<size_t>(hCount * vCount), ItemType::empty);
  dots = std::vector<Ref<Item_Level17>>(itemTypes.size());
}

void ArrayItem_Level17::OnCreat(int x, int y) {
  // `types` is read by a running counter, so the cells must come row by row, with an entry for
  // each. The type is stored before the instance is made because IsCreated relies on it.
  SetType(Cell(x, y), types.at(index++));
  // An empty cell gets no instance, and GetDot gives null for it.
  if (GetType(Cell(x, y)) > ItemType::empty) InstanceList::OnCreat(x, y);
}

void ArrayItem_Level17::IsCreated(Ref<Object> instance, int x, int y) {
  const Ref<Item_Level17> cell = instance->Get<Item_Level17>();
  cell->arrayItem = this;
  SetDot(Cell(x, y), cell);
  // SetDot has just filled in `type`. `action` takes the first picture and `full` the fourth.
  cell->spRender->picture = sprites.at(static_cast<size_t>(cell->type) - 1);
}

ItemType_Level17 ArrayItem_Level17::GetType(ZubPoint2 at) const {
  return CheckOutSide(at) ? ItemType::none : itemTypes.at(Slot(at));
}

Ref<Item_Level17> ArrayItem_Level17::GetDot(ZubPoint2 at) const {
  return CheckOutSide(at) ? nullptr : dots.at(Slot(at));
}

void ArrayItem_Level17::SetDot(ZubPoint2 at, Ref<Item_Level17> cell) {
  // Slot does not check its cell: in a grid five wide, (5, 0) would land on (0, 1). Callers must
  // stay inside the grid.
  dots.at(Slot(at)) = cell;
  if (!cell) return;
  cell->SetCurrentIndex(at);
  cell->type = GetType(at);
}

void ArrayItem_Level17::SetDotAndType(ZubPoint2 at, Ref<Item_Level17> cell, ItemType type) {
  // The type goes in first, since SetDot copies it into the cell.
  SetType(at, type);
  SetDot(at, cell);
}

void ArrayItem_Level17::SwitchDot(ZubPoint2 from, ZubPoint2 to, const Callback<>&, bool) {
  // The first write below replaces what `from` holds, so its cell and type are kept aside.
  const Ref<Item_Level17> cell = GetDot(from);
  const ItemType type = GetType(from);
  SetDotAndType(from, GetDot(to), GetType(to));
  SetDotAndType(to, cell, type);
}

void ArrayItem_Level17::OnMoveBindItemHandle(Ref<Item_Level17> item, ZubPoint2 toIndex) {
  SwitchDot(item->currentIndex, toIndex, {}, true);
}

void PuzzleItem_Level17::Describe(Type<PuzzleItem_Level17>& type) {
  type.Extends<ZubUIInput>()
      .Field("puzzle", &PuzzleItem_Level17::puzzle)
      .Field("shadow", &PuzzleItem_Level17::shadow)
      .Field("originalPosition", &PuzzleItem_Level17::originalPosition)
      .Field("point", &PuzzleItem_Level17::point)
      .Field("tweenAlpha", &PuzzleItem_Level17::tweenAlpha)
      .Field("playTweens", &PuzzleItem_Level17::playTweens)
      .Field("arrayItem", &PuzzleItem_Level17::arrayItem)
      .Field("isChoose", &PuzzleItem_Level17::isChoose)
      .Field("canPut", &PuzzleItem_Level17::canPut)
      .Method("SetFull", &PuzzleItem_Level17::SetFull)
      .Method("SetEmpty", &PuzzleItem_Level17::SetEmpty);
}

void PuzzleItem_Level17::OnClick() {
  // PlayByTween sets `isChoose` to the value it is given, so the flip has to follow it. From the
  // starting true, the first click shows the shadow and leaves false, which lets OnDrag move the
  // piece.
  PlayByTween(isChoose);
  isChoose = !isChoose;
}

void PuzzleItem_Level17::PlayByTween(bool isOver) {
  isChoose = isOver;
  playTweens->PlayTweens(isOver);
  shadow->SetActive(isOver);
}

void PuzzleItem_Level17::OnDragStart() {
  // Keeps the piece at its distance from the pointer, or it would jump there as the drag starts.
  offset = Owner().Position() - ZubTool::GetWorldPos(EventCamera::LastPosition());
}

void PuzzleItem_Level17::OnDrag(Vec2 delta) {
  if (!isChoose) Owner().SetPosition(ZubTool::GetWorldPos(EventCamera::LastPosition()) + offset);
  // Outside the grid nothing is rebuilt, so the last marks stay.
  if (!CheckPosition()) GetDots();
}

void PuzzleItem_Level17::OnDragEnd() {
  if (CheckPosition() || !canPut) puzzle->SetPosition(originalPosition->Position());
  tweenAlpha->to = 1;
  // This is the second tween of the list, which must hold at least two.
  playTweens->Tweens().at(1)->PlayForward();
}

bool PuzzleItem_Level17::CheckPosition() const {
  return arrayItem->CheckOutSide(arrayItem->GetIndexByPosition(point->Position(), false));
}

void PuzzleItem_Level17::GetDots() {
  arrayItem->ReCreat();
  currentDot = arrayItem->GetIndexByPosition(point->Position());
  const ZubPoint2 left = InstanceList::GetLeft(currentDot);
  // The piece covers the cell of `point`, its left and right neighbours and the cell below the
  // left one.
  bindDots = {currentDot, left, InstanceList::GetRight(currentDot), InstanceList::GetDown(left)};
  index = {};
  ChangeType();
  Log::Info("{}", currentDot.ToString());
  Log::Info("这是1号拼图");
}

void PuzzleItem_Level17::ChangeType() {
  for (const ZubPoint2 at : bindDots) {
    if (arrayItem->CheckOutSide(at)) return;
    const ItemType was = arrayItem->GetType(at);
    if (CheckPosition() || (was != ItemType::action && was != ItemType::full)) continue;
    const ItemType mark = was == ItemType::action ? ItemType::white : ItemType::red;
    arrayItem->SetType(at, mark);
    // OnCreat has built an instance for free and full cells alike, so there is one to draw on.
    ChangePicture(mark, arrayItem->GetDot(at));
    if (mark == ItemType::white) canPut = true;
  }
  const auto isRed = [this](ZubPoint2 at) { return arrayItem->GetType(at) == ItemType::red; };
  // One red cell outweighs any white ones, so this comes after the loop has set `canPut`.
  if (std::any_of(bindDots.begin(), bindDots.end(), isRed)) canPut = false;
}

void PuzzleItem_Level17::GetIndex() {
  for (size_t i = 0; i < bindDots.size(); ++i) {
    const int x = bindDots[i].IntX(), y = bindDots[i].IntY();
    sum = x + y;
    if (y >= 0 && y < kSide) index.at(i) = x + kSide * y;
  }
}

void PuzzleItem_Level17::Store(ItemType type) {
  GetIndex();
  if (CheckPosition()) return;
  for (size_t i = 0; i < bindDots.size(); ++i) {
    // The index alone does not tell enough: (-1, 1) gives 4, a real place in the row above, so the
    // cell itself is checked too.
    if (index.at(i) < 0 || arrayItem->CheckOutSide(bindDots[i])) return;
    arrayItem->types.at(static_cast<size_t>(index.at(i))) = type;
    // A cell that was empty has no instance until the next rebuild, so there may be nothing to
    // redraw.
    if (const auto cell = arrayItem->GetDot(bindDots[i])) ChangePicture(type, cell);
    if (type == ItemType::full) Owner().SendUp("FinishGame");
  }
}

}  // namespace game
