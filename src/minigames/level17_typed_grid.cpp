/*
 * Drags one four-cell piece over a grid of typed cells and shows where it fits. While the piece's
 * point is inside the grid, each drag step rebuilds the grid, finds the four cells and marks them
 * white or red, which also settles canPut. Releasing the piece reads canPut, and SetFull or
 * SetEmpty writes the covered cells into the layout.
 */
#include "minigames/level17_typed_grid.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "minigames/base/steering.h"

namespace game {
namespace {

using ItemType = ItemType_Level17;

// Both the row stride and the row limit in GetIndex, so it has to match the grid's real width.
constexpr int kSide = 5;

}  // namespace

void Item_Level17::Describe(Type<Item_Level17>& type) {
  type.Extends<GridPiece>()
      .Field("arrayItem", &Item_Level17::arrayItem)
      .Method("ChangePicture", &Item_Level17::ChangePicture);
}

void Item_Level17::ShowType(ItemType shown) {
  if (shown == ItemType::none || shown == ItemType::empty) return;
  // Sprite positions differ from the enum's values: red is 2 in the enum but uses sprite 1, and
  // white is 3 but uses sprite 2. Action and full share sprite 0.
  const size_t look = shown == ItemType::white ? 2 : shown == ItemType::red ? 1 : 0;
  spRender->picture = arrayItem->sprites.at(look);
}

void ArrayItem_Level17::OnMoveBindItemHandle(Ref<Item_Level17> item, ZubPoint2 toIndex) {
  SwitchDot(item->CurrentIndex(), toIndex, {}, true);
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
  // The tween gets the flag's old value. Starting from true, the first click plays forward and
  // leaves isChoose false, which lets OnDrag move the piece; the second plays backward and fixes
  // it again.
  PlayByTween(isChoose);
  isChoose = !isChoose;
}

void PuzzleItem_Level17::PlayByTween(bool isOver) {
  isChoose = isOver;
  playTweens->PlayTweens(isOver);
  shadow->SetActive(isOver);
}

void PuzzleItem_Level17::OnDragStart() { offset = Owner().Position() - PointerInWorld(); }

void PuzzleItem_Level17::OnDrag(Vec2 delta) {
  if (!isChoose) Owner().SetPosition(PointerInWorld() + offset);
  if (!CheckPosition()) GetDots();
}

void PuzzleItem_Level17::OnDragEnd() {
  if (CheckPosition() || !canPut) puzzle->SetPosition(originalPosition->Position());
  tweenAlpha->to = 1;
  playTweens->Tweens().at(1)->PlayForward();
}

bool PuzzleItem_Level17::CheckPosition() const {
  return arrayItem->CheckOutSide(arrayItem->GetIndexByPosition(point->Position(), false));
}

void PuzzleItem_Level17::GetDots() {
  // Rebuilding first wipes the marks of the previous step, so that ChangeType sees action and full
  // cells and not old white and red ones.
  arrayItem->ReCreat();
  currentDot = arrayItem->GetIndexByPosition(point->Position());
  const ZubPoint2 left = InstanceList::GetLeft(currentDot);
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
    ChangePicture(mark, arrayItem->GetDot(at));
    if (mark == ItemType::white) canPut = true;
  }
  // Red outweighs white: with three free cells and one full, the loop sets canPut to true and this
  // turns it back to false. The loop has returned early if a cell was outside, so GetType is asked
  // only about cells in the grid.
  const auto isRed = [this](ZubPoint2 at) { return arrayItem->GetType(at) == ItemType::red; };
  if (std::any_of(bindDots.begin(), bindDots.end(), isRed)) canPut = false;
}

void PuzzleItem_Level17::GetIndex() {
  for (size_t i = 0; i < bindDots.size(); ++i) {
    const int x = bindDots[i].IntX(), y = bindDots[i].IntY();
    sum = x + y;
    // Cells are numbered row by row, so (2,1) becomes 2 + 5 * 1 = 7. The column is not checked
    // here: (5,1) would give 10, the number of (0,2), and Store relies on CheckOutSide to reject
    // it.
    if (y >= 0 && y < kSide) index.at(i) = x + kSide * y;
  }
}

void PuzzleItem_Level17::Store(ItemType type) {
  GetIndex();
  if (CheckPosition()) return;
  for (size_t i = 0; i < bindDots.size(); ++i) {
    if (index.at(i) < 0 || arrayItem->CheckOutSide(bindDots[i])) return;
    arrayItem->types.at(static_cast<size_t>(index.at(i))) = type;
    if (const auto cell = arrayItem->GetDot(bindDots[i])) ChangePicture(type, cell);
    if (type == ItemType::full) Owner().SendUp("FinishGame");
  }
}

}  // namespace game
