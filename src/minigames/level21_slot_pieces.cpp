/*
 * Moves pieces onto slots in two ways: dragged by the pointer, or picked up and put down with
 * confirm and moved by the axis. Both begin with ToMoveStart and end with ToMoveEnd, which snaps
 * the piece or sends it back. Pieces call up to the game, with ChooseHandle on hover and
 * FinishGame after a snap. isDraging marks just the pad's way, so a pointer drag does not count as
 * carrying.
 */
#include "minigames/level21_slot_pieces.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/key_navigation.h"

namespace game {
namespace {

constexpr float kSnapDistance = 1;

bool IsPiece(const Collider& collider) { return collider.Owner().Name() == "puzzle"; }

}  // namespace

void PuzzleItem_Level21::Describe(Type<PuzzleItem_Level21>& type) {
  type.Extends<ZubDragAndDrop>()
      .Field("puzzle", &PuzzleItem_Level21::puzzle)
      .Field("gameLayer", &PuzzleItem_Level21::gameLayer)
      .Field("collider2Ds", &PuzzleItem_Level21::collider2Ds)
      .Field("originalPosition", &PuzzleItem_Level21::originalPosition)
      .Field("hover", &PuzzleItem_Level21::hover)
      .Field("keyNav", &PuzzleItem_Level21::keyNav);
}

// Casts a ray to the left from the piece, on gameLayer alone, and takes the first hit; null when
// nothing is within kSnapDistance.
Ref<Collider> PuzzleItem_Level21::Adsorb() const {
  const auto hits = Physics::Raycast(Owner().Position().xy(), {-1, 0}, kSnapDistance, gameLayer);
  return hits.empty() ? nullptr : hits.front();
}

void PuzzleItem_Level21::ToMoveStart() {
  hasChange = false;
  // A piece in the hand is on no slot.
  hasPut = false;
  // Keeps the gap between pointer and piece, so that the piece doesn't jump to the pointer. With
  // the piece at x 5 and the pointer at 3 the gap is 2, and a pointer at 4 then puts the piece at
  // 6.
  point = Owner().Position() - GetWorldPos(EventCamera::LastPosition());
}

void PuzzleItem_Level21::ToMoveEnd() {
  const Ref<Collider> slot = Adsorb();
  // A snap needs a slot in reach, no overlap with another piece, and a slot that is on this
  // piece's own list.
  hasChange = slot && canPut && std::count(collider2Ds.begin(), collider2Ds.end(), slot) > 0;
  if (!hasChange) return ReturnToStart();
  puzzle->SetPosition(slot->Owner().Position());
  hasPut = true;
  isDraging = false;
  // Sent after hasPut is set, because FinishGame reads it from each piece.
  Owner().SendUp("FinishGame");
}

void PuzzleItem_Level21::ReturnToStart() {
  puzzle->SetPosition(originalPosition->Position());
  hasPut = isDraging = false;
}

void PuzzleItem_Level21::ShowSlots() {
  for (const Ref<Collider>& slot : collider2Ds) slot->Owner().SetActive(true);
}

void PuzzleItem_Level21::SetChoose(bool choose) {
  isChoose = choose;
  hover->SetActive(choose);
}

void PuzzleItem_Level21::SetKeyNavEnable(bool enable) { keyNav->SetEnabled(enable); }

// Leaving does not tell the game, so chooseItem remains the piece last hovered.
void PuzzleItem_Level21::OnHover(bool isOver) {
  if (isOver) Owner().SendUp("ChooseHandle", {Ref<PuzzleItem_Level21>(this)});
  SetChoose(isOver);
}

void PuzzleItem_Level21::OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) {
  ZubDragAndDrop::OnDragBeginHandle(fingerPos, startPos);
  ToMoveStart();
  ShowSlots();
}

void PuzzleItem_Level21::OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) {
  Owner().SetPosition(GetWorldPos(fingerPos) + point);
}

void PuzzleItem_Level21::OnDragEndHandle(Vec2 fingerPos) {
  ZubDragAndDrop::OnDragEndHandle(fingerPos);
  ToMoveEnd();
}

// Repeats for as long as the pieces overlap. When this piece leaves one of two others, the exit
// sets canPut, and the next stay from the other clears it again.
void PuzzleItem_Level21::OnTriggerStay(Collider& other) {
  if (IsPiece(other)) canPut = false;
}

void PuzzleItem_Level21::OnTriggerExit(Collider& other) {
  if (IsPiece(other)) canPut = true;
}

void PuzzleGame_Level21::Describe(Type<PuzzleGame_Level21>& type) {
  type.Extends<BaseMiniGame>()
      .Field("puzzles", &PuzzleGame_Level21::puzzles)
      .Field("moveSpeed", &PuzzleGame_Level21::moveSpeed)
      .Method("ChooseHandle", &PuzzleGame_Level21::ChooseHandle)
      .Method("FinishGame", &PuzzleGame_Level21::FinishGame);
}

void PuzzleGame_Level21::ChooseHandle(Ref<PuzzleItem_Level21> piece) {
  // Must come before the assignment, since PutDown works on the old chooseItem.
  if (IsCarrying()) PutDown();
  chooseItem = piece;
}

void PuzzleGame_Level21::FinishGame() {
  for (const Ref<PuzzleItem_Level21>& piece : puzzles) {
    if (!piece->hasPut) return;
  }
  UnLock();
}

void PuzzleGame_Level21::OnConfirmHandle() {
  if (!chooseItem) return;
  if (IsCarrying()) return PutDown();
  // Navigation is off during the carry, so that the axis moves the piece and not the selection.
  SetKeyNavEnable(false);
  chooseItem->ToMoveStart();
  chooseItem->isDraging = true;
}

void PuzzleGame_Level21::PutDown() {
  // Clears isDraging whether the piece snaps or goes back, which ends the carry.
  chooseItem->ToMoveEnd();
  SetKeyNavEnable(true);
}

void PuzzleGame_Level21::OnMoveAxisHandle(float h, float v) {
  if (!IsCarrying()) return;
  Object& piece = chooseItem->Owner();
  // One step for each call: h of 0.5 at a moveSpeed of 4 moves the piece 2 units.
  piece.SetPosition(piece.Position() + Vec3{h * moveSpeed, v * moveSpeed, 0});
}

void PuzzleGame_Level21::OnReplayHandle() {
  for (const Ref<PuzzleItem_Level21>& piece : puzzles) {
    // Also drops a piece that is being carried, hence the navigation is switched back on below.
    piece->ReturnToStart();
    piece->ShowSlots();
  }
  SetKeyNavEnable(true);
}

void PuzzleGame_Level21::SetKeyNavEnable(bool enable) {
  for (const Ref<PuzzleItem_Level21>& piece : puzzles) piece->SetKeyNavEnable(enable);
}

}  // namespace game
