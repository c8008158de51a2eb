/*
 * Moves a head block over a grid together with the boxes that stick to it. A move shifts the head
 * and the blocks below it in the `bindItem` tree, then rebuilds the tree from the boxes that now
 * touch and sends an event up, on which the goals are counted. The cells change at once and the
 * blocks glide after them, so the logic never waits for the motion. Covering enough goals unlocks
 * the grid's id in the user data, and a grid created after that is laid out as solved.
 */
#include "minigames/level10_sticky_grid.h"

#include <algorithm>
#include <utility>

#include "data/player/user_data.h"
#include "engine/animation/tweens.h"
#include "input_ui/tweens/game_tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "minigames/base/steering.h"

namespace game {
namespace {

constexpr int kGoalsToCover = 3;

bool IsFree(ItemType_Level10 type) {
  return type == ItemType_Level10::none || type == ItemType_Level10::empty;
}

bool IsMovable(ItemType_Level10 type) {
  return type == ItemType_Level10::head || type == ItemType_Level10::red_box;
}

}  // namespace

void Item_Level10::Describe(Type<Item_Level10>& type) {
  type.Extends<GlidingPiece>()
      .Field("upTweenScale", &Item_Level10::upTweenScale)
      .Field("downTweenScale", &Item_Level10::downTweenScale)
      .Field("leftTweenScale", &Item_Level10::leftTweenScale)
      .Field("rightTweenScale", &Item_Level10::rightTweenScale)
      .Method("RemoveBindItem", &Item_Level10::RemoveBindItem);
}

ZubDirection Item_Level10::ReverseDir(ZubDirection dir) { return Opposite(dir); }

Ref<PlayUITweens> Item_Level10::Connector(ZubDirection dir) const {
  switch (dir) {
    case ZubDirection::left: return leftTweenScale;
    case ZubDirection::right: return rightTweenScale;
    case ZubDirection::up: return upTweenScale;
    case ZubDirection::down: return downTweenScale;
    default: return nullptr;
  }
}

void Item_Level10::PlayTween(Ref<PlayUITweens> connector, bool show, bool reset) {
  if (!connector) return;
  // Played backward a tween ends at its `from`, so hiding shrinks and fades to 0, while showing
  // starts part-way, at 0.3 and 0.5. Tweens of other kinds are left as they are.
  for (const Ref<Tween>& tween : connector->Tweens()) {
    if (auto* scale = dynamic_cast<TweenScale*>(&*tween)) scale->from.x = show ? 0.3f : 0;
    if (auto* alpha = dynamic_cast<ZubTweenAlpha*>(&*tween)) alpha->from = show ? 0.5f : 0;
  }
  connector->PlayTweens(show, reset);
}

void Item_Level10::MoveTo(Vec3 position, Callback<> finish, bool useTween) {
  // A jump has no glide whose end would call `OnFinishHandle`, so it is called here.
  if (!useTween) {
    Owner().SetLocalPosition(position);
    return OnFinishHandle();
  }
  // On the head this makes the grid refuse further moves until the glide ends.
  isRunning = true;
  Glide(position, std::move(finish));
}

void Item_Level10::OnFinishHandle() {
  GlidingPiece::OnFinishHandle();
  isRunning = false;
}

void Item_Level10::AddBindItem(Ref<Item_Level10> block, ZubDirection dir) {
  if (std::ranges::count(bindItem, block) > 0) return;
  bindItem.push_back(block);
  ShowConnect(dir);
  // A link shows on both blocks: for a box on the right, this block's right connector and the
  // box's left one.
  block->ShowConnect(ReverseDir(dir));
}

void Item_Level10::RemoveBindItem(Ref<Item_Level10> block, ZubDirection dir) {
  // If nothing was erased the two weren't bound, and their connectors must stay as they are.
  if (std::erase(bindItem, block) == 0) return;
  CleanConnect(dir);
  block->CleanConnect(ReverseDir(dir));
}

void Item_Level10::CleanBindItems() {
  // The list doesn't record on which side a block is bound, so all four connectors are cleared on
  // each.
  for (const Ref<Item_Level10>& block : bindItem) CleanConnect(block);
  CleanConnect(this);
  bindItem.clear();
}

void Item_Level10::CleanConnect(Ref<Item_Level10> block) {
  for (const ZubDirection side : kSides) block->CleanConnect(side);
}

void BoxItem_Level10::Describe(Type<BoxItem_Level10>& type) {
  type.Extends<PieceGrid>()
      .Field("unlockGameId", &BoxItem_Level10::unlockGameId)
      .Field("answer", &BoxItem_Level10::answer)
      .Method("UpdateHeadBind", &BoxItem_Level10::UpdateHeadBind);
}

void BoxItem_Level10::ReadyCreat() {
  PieceGrid::ReadyCreat();
  // Blocks of the previous board must not linger here, as `IsBound` and `CheckUnlockState` go
  // through this list.
  boxItems.clear();
}

void BoxItem_Level10::IsCreated(Ref<Object> instance, int x, int y) {
  PieceGrid::IsCreated(instance, x, y);
  if (IsMovable(GetType(x, y))) boxItems.push_back(GetDot(x, y));
}

void BoxItem_Level10::OnPieceStored(Block block) {
  if (block->type == ItemType::head) head = block;
}

bool BoxItem_Level10::Move(ZubDirection dir, bool useMouse) {
  // There is no head yet in the frame in which the popup first opens.
  if (!head || head->isRunning || !MoveToWithBind(head, dir, useMouse, nullptr)) return true;
  // Runs even if a wall or an obstacle stopped the head, since that also returns true. The cells
  // are already up to date here, though the blocks still glide.
  UpdateHeadBind();
  Owner().SendUp("CheckItemType");
  return true;
}

// Moves a block and what is bound to it. If a red box is in the way, that box goes first with its
// own bound blocks, and the block then tries again. With head, box and two gaps in a row, the head
// is blocked, the box takes the first gap and the retry puts the head in the box's old cell.
// `ignoreItem` keeps the retry from moving the box a second time, into the second gap.
bool BoxItem_Level10::MoveToWithBind(Block block, ZubDirection dir, bool useMouse,
                                     Block ignoreItem) {
  // The block goes before its bound ones, so one that follows behind finds the cell already free.
  if (MoveTo(block, dir, useMouse)) {
    MoveBound(block, dir, useMouse, ignoreItem);
    return true;
  }
  const ZubPoint2 target = GetPointByDirection(block->CurrentIndex(), dir);
  if (GetType(target) != ItemType_Level10::red_box) return true;
  const Block pushed = GetDot(target);
  // Only the nearest box is tried: with head, box, box and gap in a row nothing moves.
  if (!MoveTo(pushed, dir, useMouse)) return false;
  MoveBound(pushed, dir, useMouse, ignoreItem);
  MoveToWithBind(block, dir, useMouse, pushed);
  return true;
}

void BoxItem_Level10::MoveBound(Block block, ZubDirection dir, bool useMouse, Block ignoreItem) {
  for (const Block& bound : block->bindItem) {
    // The result is ignored: a bound box that is blocked stays behind, and the rebuilt tree leaves
    // it out if it no longer touches.
    if (bound != ignoreItem) MoveToWithBind(bound, dir, useMouse, nullptr);
  }
}

bool BoxItem_Level10::MoveTo(Block block, ZubDirection dir, bool useMouse) {
  ZubPoint2 target;
  if (!CheckCanMove(block, dir, target)) return false;
  // A swap, so the free cell's content ends up where the block was.
  SwitchDot(block->CurrentIndex(), target, {});
  return true;
}

bool BoxItem_Level10::CheckCanMove(Block block, ZubDirection dir, ZubPoint2& target) const {
  target = GetPointByDirection(block->CurrentIndex(), dir);
  // The bounds are tested before the type of the cell is read.
  return !CheckOutSide(target) && IsFree(GetType(target));
}

void BoxItem_Level10::CleanBindItems(Block block) {
  // Copied because the next call empties the list that the walk down the tree still needs.
  const std::vector<Block> bound = block->bindItem;
  block->CleanBindItems();
  for (const Block& next : bound) CleanBindItems(next);
}

void BoxItem_Level10::UpdateByBind(Block block, Block owner) {
  // All four sides are bound before going deeper, so a box that touches both this block and one of
  // its boxes belongs to this block.
  for (const ZubDirection side : kSides)
    CheckBind(block, GetPointByDirection(block->CurrentIndex(), side), side, owner);
  for (const Block& bound : block->bindItem) UpdateByBind(bound, block);
}

void BoxItem_Level10::CheckBind(Block block, ZubPoint2 cell, ZubDirection dir, Block owner) {
  // The head is no red box, so it never becomes a child and stays the root.
  if (GetType(cell) != ItemType_Level10::red_box) return;
  // A box is bound only once, or four in a square would lead the walk round for ever.
  const Block neighbour = GetDot(cell);
  if (neighbour != owner && !IsBound(neighbour)) block->AddBindItem(neighbour, dir);
}

bool BoxItem_Level10::IsBound(Block block) const {
  // `boxItems` includes the head, so boxes bound directly to it are found too.
  return std::ranges::any_of(
      boxItems, [&](const Block& other) { return std::ranges::count(other->bindItem, block) > 0; });
}

void BoxItem_Level10::UpdateHeadBind() {
  // The old tree must go first, or `IsBound` would still find its boxes and refuse to bind them
  // again.
  CleanBindItems(head);
  UpdateByBind(head, nullptr);
}

void BoxItem_Level10::CheckGameUnlock() {
  // The head covers a goal as well as a box does, so the head and two boxes are enough for three
  // goals.
  const auto isCovered = [this](ZubPoint2 goal) { return IsMovable(GetType(goal)); };
  if (std::ranges::count_if(answer, isCovered) >= kGoalsToCover) UnlockGame();
}

void BoxItem_Level10::CheckUnlockState() {
  if (!IsGameFinish()) return;
  // Blocks are paired with goals in the order of their creation, up to the shorter list. Each
  // placement is a swap, so a block already on a goal moves to the cell that the new one leaves.
  for (size_t i = 0; i < std::min(boxItems.size(), answer.size()); ++i)
    MoveItemTo(boxItems[i], answer[i]);
  UpdateHeadBind();
}

void BoxItem_Level10::UnlockGame() { UserData::UnlockGame(unlockGameId); }

bool BoxItem_Level10::IsGameFinish() const { return UserData::GameIsUnLock(unlockGameId); }

void BoxItem_Level10::SwitchDot(ZubPoint2 from, ZubPoint2 to, const Callback<>& finish,
                                bool useTween) {
  // Comes before the loop, where `GetDot` must give the new occupant of each cell.
  Exchange(from, to);
  for (const ZubPoint2 cell : {from, to})
    MoveToPos(GetDot(cell), cell.IntX(), cell.IntY(), finish, useTween);
}

void BoxItem_Level10::MoveToPos(Block block, int x, int y, const Callback<>& finish,
                                bool useTween) {
  // A cell may hold no block, and then there is nothing to move.
  if (block) block->MoveTo(GetLocalPosition(x, y), finish, useTween);
}

}  // namespace game
