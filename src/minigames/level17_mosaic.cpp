/*
 * Moves the mosaic's pieces and decides when the puzzle is solved. Pointer drags reach a piece
 * through DragBegin, DragMove and DragEnd, and the stick drives the same drag through PickUp,
 * CarryTo and PutDown, with the anchor's screen position standing in for the pointer. The piece
 * hands each stage to its drop area, which answers with PutInto or PutOut. After a successful drop
 * the game checks the whole board. The clickable prop at the end works independently of all this.
 */
#include "minigames/level17_mosaic.h"

#include <utility>

#include "data/player/user_data.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "gameplay/props/prop.h"
#include "gameplay/triggers/scene_triggers.h"
#include "input_ui/navigation.h"
#include "minigames/base/pop_up_game.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {

void PuzzleItem_Level17New::Describe(Type<PuzzleItem_Level17New>& type) {
  type.Extends<ZubDragAndDrop>()
      .Field("hover", &PuzzleItem_Level17New::hover)
      .Field("sprite", &PuzzleItem_Level17New::sprite)
      .Field("anchor", &PuzzleItem_Level17New::anchor)
      .Field("child", &PuzzleItem_Level17New::child)
      .Field("smallColl", &PuzzleItem_Level17New::smallColl)
      .Field("bigColl", &PuzzleItem_Level17New::bigColl)
      .Field("normalSortOrder", &PuzzleItem_Level17New::normalSortOrder)
      .Field("selectSortOrder", &PuzzleItem_Level17New::selectSortOrder)
      .Field("dropArea", &PuzzleItem_Level17New::dropArea)
      .Field("places", &PuzzleItem_Level17New::places)
      .Field("changeScale", &PuzzleItem_Level17New::changeScale);
}

void PuzzleItem_Level17New::OnCreate() {
  ZubDragAndDrop::OnCreate();
  for (const Vec2 place : places) placeList.emplace_back(place.x, place.y);
  m_zubNavItem = Get<ZubNavigationItem>();
  if (m_zubNavItem) {
    m_zubNavItem->OnNavigationChanged.Add(this, &PuzzleItem_Level17New::OnHoverChangedHandle);
  }
  UpdateCollider(false);
}

void PuzzleItem_Level17New::OnHover(bool isOver) {
  if (isOver) ZubNavigationControl::SetHover(m_zubNavItem);
}

void PuzzleItem_Level17New::OnHoverChangedHandle() {
  if (m_zubNavItem->IsHover()) Owner().SendUp("ChooseHandle", {Ref<PuzzleItem_Level17New>(this)});
}

void PuzzleItem_Level17New::SetChoose(bool choose) {
  isChoose = choose;
  hover->SetActive(choose);
}

void PuzzleItem_Level17New::SetKeyNavEnable(bool enable) {
  if (m_zubNavItem) m_zubNavItem->SetEnabled(enable);
}

Vec2 PuzzleItem_Level17New::AnchorOnScreen() const {
  return ZubTool::WorldToScreenPos(anchor->Position()).xy();
}

void PuzzleItem_Level17New::PickUp() { OnDragBeginHandle(AnchorOnScreen(), AnchorOnScreen()); }

void PuzzleItem_Level17New::CarryTo(Vec3 position) {
  Owner().SetPosition(position);
  // The owner moves first, because the anchor's new screen point decides whether the piece now
  // counts as over the drop area.
  DragMove(&Owner(), GetObjectByScreenPos(AnchorOnScreen()));
}

void PuzzleItem_Level17New::PutDown() {
  OnDragEndHandle(AnchorOnScreen());
  // The pointer may have been the one holding it.
  ZubDragAndDrop::AbandonDrag();
}

// The base drag is ended even for an idle piece, but only a piece in mid-drag is sent home.
// DropOut empties the cell list before SetDraging picks a collider from it.
void PuzzleItem_Level17New::AbandonDrag() {
  ZubDragAndDrop::AbandonDrag();
  if (!isDraging) return;
  if (dropArea) dropArea->DropOut(*this);
  SetDraging(false);
}

void PuzzleItem_Level17New::DragBegin(Ref<Object> from) {
  AudioCtrl::PlaySound("Module_Bug_Pickup");
  ChangeScale(true, changeScale);
  dropArea->DragBegin(*this);
  SetDraging(true);
}

void PuzzleItem_Level17New::DragMove(Ref<Object> from, Ref<Object> to) {
  to == &dropArea->Owner() ? dropArea->DropMoveIn(*this) : dropArea->DropMoveOut(*this);
}

// The drop settles intoItems first, and SetDraging(false) then chooses the collider that fits.
// DropIn can still refuse the piece, which ends it at rest like a drop elsewhere.
void PuzzleItem_Level17New::DragEnd(Ref<Object> from, Ref<Object> to) {
  AudioCtrl::PlaySound("Module_Bug_Putdown");
  to == &dropArea->Owner() ? dropArea->DropIn(*this) : dropArea->DropOut(*this);
  SetDraging(false);
}

void PuzzleItem_Level17New::SetDraging(bool dragging) {
  isDraging = dragging;
  UpdateCollider(dragging);
  ChangeSortOrder(dragging);
}

void PuzzleItem_Level17New::PutInto(Vec2 pos, Cells items) {
  intoItems = std::move(items);
  Owner().SetPosition({pos, 0});
}

// With reset false only the cell list goes, so a piece lifted off the board keeps its position and
// scale. The list must be cleared before UpdateCollider, or a resting piece would get the big
// collider. The cells are not marked empty here; PuzzleDropArea::PutOut does that before calling
// this.
void PuzzleItem_Level17New::PutOut(bool reset) {
  intoItems.clear();
  if (!reset) return;
  ChangeScale(false, changeScale);
  ResetToOriginalPos();
  UpdateCollider(false);
}

void PuzzleItem_Level17New::ChangeSortOrder(bool chosen) {
  sprite->order = chosen ? selectSortOrder : normalSortOrder;
}

// At most one collider is on: neither during a drag, otherwise the small one without cells and the
// big one with them.
void PuzzleItem_Level17New::UpdateCollider(bool allDisable) {
  smallColl->SetEnabled(!allDisable && intoItems.empty());
  bigColl->SetEnabled(!allDisable && !intoItems.empty());
}

void PuzzleGame_Level17::Describe(Type<PuzzleGame_Level17>& type) {
  type.Extends<BaseMiniGame>()
      .Field("list", &PuzzleGame_Level17::list)
      .Field("puzzles", &PuzzleGame_Level17::puzzles)
      .Field("moveSpeed", &PuzzleGame_Level17::moveSpeed)
      .Field("leftTop", &PuzzleGame_Level17::leftTop)
      .Field("rightBottom", &PuzzleGame_Level17::rightBottom)
      .Method("ChooseHandle", &PuzzleGame_Level17::ChooseHandle)
      .Method("CheckFinishGame", &PuzzleGame_Level17::CheckFinishGame);
}

void PuzzleGame_Level17::SelectDefaultItem() {
  if (!puzzles.empty()) Zub::CheckAndHoverTarget(&puzzles.front()->Owner());
}

// The old piece is put down before chooseItem changes, since that field is the only record of
// which piece is carried. Choosing the same piece again leaves it chosen.
void PuzzleGame_Level17::ChooseHandle(Ref<PuzzleItem_Level17New> piece) {
  if (IsCarrying()) {
    chooseItem->PutDown();
    ReleaseCursor(piece);
  }
  if (chooseItem) chooseItem->SetChoose(false);
  chooseItem = piece;
  chooseItem->SetChoose(true);
}

void PuzzleGame_Level17::OnConfirmHandle() {
  if (!chooseItem || !IsShow() || IsUnlock()) return;
  if (IsCarrying()) {
    chooseItem->PutDown();
    return ReleaseCursor(chooseItem);
  }
  HoldCursor();
  chooseItem->PickUp();
}

// During a carry the stick must move the piece and not the hover, so navigation is off for all
// pieces. The block flag belongs to PopUpGame, not to this object, so every end of a carry has to
// go through ReleaseCursor.
void PuzzleGame_Level17::HoldCursor() {
  for (const auto& piece : puzzles) piece->SetKeyNavEnable(false);
  PopUpGame::isAxisPressHandleBlocked() = true;
}

void PuzzleGame_Level17::ReleaseCursor(Ref<PuzzleItem_Level17New> onto) {
  PopUpGame::isAxisPressHandleBlocked() = false;
  for (const auto& piece : puzzles) piece->SetKeyNavEnable(true);
  ZubNavigationControl::SetHover(onto->Get<ZubNavigationItem>());
}

void PuzzleGame_Level17::AbandonCarry() {
  for (const auto& piece : puzzles) piece->AbandonDrag();
  if (chooseItem) ReleaseCursor(chooseItem);
}

void PuzzleGame_Level17::OnMoveAxisHandle(float h, float v) {
  if ((h == 0 && v == 0) || !IsCarrying()) return;
  const Vec3 first = leftTop->Position(), last = rightBottom->Position();
  Vec3 position = chooseItem->Owner().Position();
  position.x = Clamp(position.x + moveSpeed * h, first.x, last.x);
  // The y bounds are swapped because leftTop has the larger y. With moveSpeed 4 and v 0.5 the step
  // is 2, so a piece at y 9 below a top of 10 stops at 10, not 11. The step is per call, not
  // scaled by time.
  position.y = Clamp(position.y + moveSpeed * v, last.y, first.y);
  chooseItem->CarryTo(position);
}

void PuzzleGame_Level17::CheckFinishGame() {
  for (int x = 0; x < list->hCount; ++x) {
    for (int y = 0; y < list->vCount; ++y) {
      if (!list->GetSelctItem(x, y)->IsFull()) return;
    }
  }
  UnLock();
}

void PuzzleGame_Level17::OnReplayHandle() {
  // This comes first because PutOut does not clear the dragging state. The pieces then drop their
  // cell lists without freeing the cells, as ReCreat rebuilds the board right after.
  AbandonCarry();
  for (const auto& piece : puzzles) piece->PutOut(true);
  list->ReCreat();
  SelectDefaultItem();
}

void PickPuzzle_Level17::Describe(Type<PickPuzzle_Level17>& type) {
  type.Extends<ZubUIInput>()
      .Field("prop", &PickPuzzle_Level17::prop)
      .Field("playTrigger", &PickPuzzle_Level17::playTrigger)
      .Field("pickArea", &PickPuzzle_Level17::pickArea)
      .Field("toUnlock", &PickPuzzle_Level17::toUnlock)
      .Field("toHideSelf", &PickPuzzle_Level17::toHideSelf)
      .Field("gameID", &PickPuzzle_Level17::gameID)
      .Method("OnClick", &PickPuzzle_Level17::OnClick)
      .Method("ShowSelf", &PickPuzzle_Level17::ShowSelf)
      .Method("HideSelf", &PickPuzzle_Level17::HideSelf);
}

void PickPuzzle_Level17::OnStart() {
  ZubUIInput::OnStart();
  // An unlocked game hides the area whatever toHideSelf says, so a prop taken with toUnlock set is
  // not offered again at a later start.
  if (UserData::GameIsUnLock(gameID)) HideSelf();
}

void PickPuzzle_Level17::OnClick() {
  if (prop) prop->PickProp();
  if (toHideSelf) HideSelf();
  if (playTrigger) playTrigger->TurnOn();
  if (toUnlock) UserData::UnlockGame(gameID);
}

}  // namespace game
