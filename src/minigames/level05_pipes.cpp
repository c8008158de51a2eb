/*
 * Slides pipe tiles through an empty cell until water from the head tile reaches the end tile.
 * Taps, swipes and the stick all lead to HoseGame_Level5::MoveBlock, which has the grid move a
 * tile and light the path anew. It then reads the end tile's light, and either unlocks or counts
 * the move. The fourth counted move starts a short timer for a replay, which rebuilds the grid.
 */
#include "minigames/level05_pipes.h"

#include "engine/animation/tweens.h"
#include "gameplay/skeletons/skeleton_triggers.h"
#include "minigames/base/steering.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr int kMovesAllowed = 4;
constexpr float kResetDelay = 0.3f;

// The types up and down have a single opening, so they can end a path but not pass water on. A
// type in no list, such as empty, is closed all round.
bool IsOpen(ItemType_Level5 type, ZubDirection side) {
  using T = ItemType_Level5;
  const auto isOneOf = [type](auto... types) { return ((type == types) || ...); };
  switch (side) {
    case ZubDirection::left: return isOneOf(T::left_right, T::up_left, T::down_left);
    case ZubDirection::right: return isOneOf(T::left_right, T::up_right, T::down_right);
    case ZubDirection::up: return isOneOf(T::up, T::up_down, T::up_left, T::up_right);
    case ZubDirection::down: return isOneOf(T::down, T::up_down, T::down_left, T::down_right);
    default: return false;
  }
}

}  // namespace

void Item_Level5_Click::Describe(Type<Item_Level5_Click>& type) {
  type.Extends<ZubUIInput>().Field("block", &Item_Level5_Click::block);
}

// Finds the way a tile can slide. With the empty cell on its left the result is left, and
// Move(left) then looks to the right of the empty cell and finds this same tile.
ZubDirection Item_Level5_Click::GetEmptyMoveDir(Ref<Item_Level5> tile) const {
  for (const ZubDirection side : kSides) {
    const ZubPoint2 next = InstanceList::GetPointByDirection(tile->CurrentIndex(), side);
    if (blockList->GetType(next) == ItemType_Level5::empty) return side;
  }
  return ZubDirection::none;
}

void Item_Level5_Click::ToMove(ZubDirection dir) {
  dir == ZubDirection::none ? hoseGame->Shake() : MoveBlock(dir);
}

void Item_Level5_Click::MoveBlock(ZubDirection dir) { hoseGame->MoveBlock(dir, true); }

void Item_Level5::Describe(Type<Item_Level5>& type) {
  type.Extends<GridPiece>().Field("itemClick", &Item_Level5::itemClick);
}

void Item_Level5::OnStart() {
  SetLight(isLight);
  itemClick->blockList = Owner().GetInParents<HoseItem_Level5>();
  itemClick->hoseGame = Owner().GetInParents<HoseGame_Level5>();
}

void Item_Level5::SetLight(bool light) {
  isLight = light;
  spRender->picture = light ? lightSp : darkSp;
}

void HoseItem_Level5::Describe(Type<HoseItem_Level5>& type) {
  type.Extends<PieceGrid>()
      .Field("lights", &HoseItem_Level5::lights)
      .Field("darks", &HoseItem_Level5::sprites);
}

void HoseItem_Level5::IsCreated(Ref<Object> instance, int x, int y) {
  PieceGrid::IsCreated(instance, x, y);
  const Ref<Item_Level5> tile = GetBlock(x, y);
  // Keeps the tile's present picture as the dark one, so this must run before SetLight puts
  // another in its place.
  tile->darkSp = tile->spRender->picture;
  tile->lightSp = lights.at(LookOf(tile->type));
}

void HoseItem_Level5::SetType(ZubPoint2 at, ItemType type) {
  PieceGrid::SetType(at, type);
  if (type == ItemType::empty) emptyPoint = at;
}

void HoseItem_Level5::OnPieceStored(Ref<Item_Level5> tile) {
  if (tile->type == ItemType::up) endBlock = tile;
  if (tile->type == ItemType::down) headBlock = tile;
}

bool HoseItem_Level5::Move(ZubDirection dir) {
  // dir is the way the tile travels, so it comes from the opposite side of the empty cell: for up,
  // the tile below moves.
  const ZubDirection source = Opposite(dir);
  if (source == ZubDirection::none) return false;
  const ZubPoint2 cell = GetPointByDirection(emptyPoint, source);
  const Ref<Item_Level5> tile = GetDot(cell);
  if (!tile) return false;
  const bool vertical = dir == ZubDirection::up || dir == ZubDirection::down;
  // The head and the end keep to their rows and can slide only sideways.
  if (vertical && (tile == headBlock || tile == endBlock)) return false;
  SwitchBlock(emptyPoint, cell);
  UpdateLights();
  return true;
}

void HoseItem_Level5::SwitchBlock(ZubPoint2 from, ZubPoint2 to) {
  // Done before Exchange, while the tile is still found at its old cell.
  SetLocalPosition(from, &GetDot(to)->Owner());
  Exchange(from, to);
  AudioCtrl::PlaySound("Module_Click");
}

void HoseItem_Level5::UpdateLights() {
  for (const Ref<Item_Level5>& tile : dots) {
    if (tile) tile->SetLight(tile->type == ItemType_Level5::down);
  }
  CheckLight(headBlock->CurrentIndex(), GetDown(headBlock->CurrentIndex()), ZubDirection::up);
}

// No tile has more than two openings, so the water follows one path and cannot circle.
void HoseItem_Level5::CheckLight(ZubPoint2 from, ZubPoint2 cell, ZubDirection side) {
  const ItemType_Level5 type = GetType(cell);
  // Both touching sides must be open. From the head into an up_right tile, side is up: the tile is
  // open there and the head is open down, so the tile lights and the water goes on right, entering
  // the next cell by its left.
  if (!IsOpen(type, side) || !IsOpen(GetType(from), Opposite(side))) return;
  GetDot(cell)->SetLight(true);
  for (const ZubDirection exit : kSides) {
    if (exit != side && IsOpen(type, exit)) {
      CheckLight(cell, GetPointByDirection(cell, exit), Opposite(exit));
    }
  }
}

void HoseGame_Level5::Describe(Type<HoseGame_Level5>& type) {
  type.Extends<BaseMiniGame>()
      .Field("blockList", &HoseGame_Level5::blockList)
      .Field("shakeTween", &HoseGame_Level5::shakeTween)
      .Field("countSpRender", &HoseGame_Level5::countSpRender)
      .Field("countSps", &HoseGame_Level5::countSps)
      .Field("replayTween", &HoseGame_Level5::replayTween)
      .Field("wenduAnimTrigger", &HoseGame_Level5::wenduAnimTrigger);
}

void HoseGame_Level5::OnShowedHandle() {
  Gestures::On_FingerSwipe().Add(this, &HoseGame_Level5::OnFingerSwipeHandle);
}

void HoseGame_Level5::OnClosingHandle() { Gestures::On_FingerSwipe().RemoveAll(this); }

void HoseGame_Level5::OnFingerSwipeHandle(int, Vec2, SwipeDirection direction, float) {
  const ZubDirection dir = SwipeToDirection(direction);
  if (dir != ZubDirection::none) MoveBlock(dir, true);
}

void HoseGame_Level5::OnMoveDirectionHandle(ZubDirection h, ZubDirection v) {
  const ZubDirection dir = StickDirection(h, v);
  if (dir == ZubDirection::none) {
    hasStop = true;
  } else {
    MoveBlock(dir, false);
  }
}

bool HoseGame_Level5::MoveBlock(ZubDirection dir, bool strong) {
  // The stick must return to none between moves, so holding it moves one tile; swipes and taps
  // pass strong and skip this. A failed move clears hasStop too, so a held stick shakes once.
  if (!strong && !hasStop) return false;
  hasStop = false;
  if (!blockList->Move(dir)) {
    Shake();
    return false;
  }
  // Tested before counting, so a fourth move that lights the end unlocks instead of starting the
  // reset.
  blockList->endBlock->isLight ? UnLock() : UpdateTime(currentTime + 1);
  return true;
}

void HoseGame_Level5::Shake() {
  shakeTween->Replay(true);
  AudioCtrl::PlaySound("General_Puzzle_Error");
}

void HoseGame_Level5::UpdateTime(int moves) {
  currentTime = moves;
  UpdateCountSprite();
  if (moves < kMovesAllowed) return;
  // Another counted move during the delay restarts it rather than adding a second timer.
  CancelTimer("Replay");
  StartTimer("Replay", kResetDelay);
}

void HoseGame_Level5::UpdateCountSprite() {
  const auto count = static_cast<size_t>(currentTime);
  if (count < countSps.size()) countSpRender->picture = countSps[count];
}

void HoseGame_Level5::OnReplayHandle() {
  replayTween->Replay(true);
  // Zero is below the limit, so this resets the count picture without starting the timer again.
  UpdateTime(0);
  blockList->ReCreat();
}

void HoseGame_Level5::OnUnlockHandle() {
  BaseMiniGame::OnUnlockHandle();
  wenduAnimTrigger->TurnOn();
}

}  // namespace game
