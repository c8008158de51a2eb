// The grid of room 10's machine. Red boxes that touch the head, or each other, move along with it.
#pragma once

#include <vector>

#include "minigames/base/piece_grid.h"
#include "shell/ids.h"

namespace game {

ENGINE_ENUM(ItemType_Level10, none = -1, empty, head, obstacle, red_box);

// One block, with a connector on each side.
class Item_Level10 : public GlidingPiece {
 public:
  static void Describe(Type<Item_Level10>& type);
  static ZubDirection ReverseDir(ZubDirection dir);
  static void PlayTween(Ref<PlayUITweens> connector, bool show, bool reset = false);

  void MoveTo(Vec3 position, Callback<> finish, bool useTween);
  void OnFinishHandle() override;

  void AddBindItem(Ref<Item_Level10> block, ZubDirection dir);
  void RemoveBindItem(Ref<Item_Level10> block, ZubDirection dir);
  void CleanBindItems();
  void ShowConnect(ZubDirection dir) { PlayTween(Connector(dir), true); }
  void CleanConnect(ZubDirection dir) { PlayTween(Connector(dir), false); }
  static void CleanConnect(Ref<Item_Level10> block);

  Ref<PlayUITweens> upTweenScale, downTweenScale, leftTweenScale, rightTweenScale;
  bool isRunning = false;
  bool finishMove = false;  // Unused, like `targetIndex` and the grid's `isRunning`.
  std::vector<Ref<Item_Level10>> bindItem;  // Its children in the tree that the head roots.
  ItemType_Level10 type = ItemType_Level10::empty;

 private:
  Ref<PlayUITweens> Connector(ZubDirection dir) const;
};

class BoxItem_Level10 : public PieceGrid<ItemType_Level10, Item_Level10> {
 public:
  using Block = Ref<Item_Level10>;

  static void Describe(Type<BoxItem_Level10>& type);

  // The player's move, refused while the head glides. Always true.
  bool Move(ZubDirection dir, bool useMouse);
  // False only when a red box in the way cannot be pushed.
  bool MoveToWithBind(Block block, ZubDirection dir, bool useMouse, Block ignoreItem);
  bool MoveTo(Block block, ZubDirection dir, bool useMouse);
  bool CheckCanMove(Block block, ZubDirection dir, ZubPoint2& target) const;

  void CleanBindItems(Block block);
  void UpdateByBind(Block block, Block owner);
  void CheckBind(Block block, ZubPoint2 cell, ZubDirection dir, Block owner);
  void UpdateHeadBind();

  void CheckGameUnlock();
  // Lays a finished grid out on its goal cells.
  void CheckUnlockState();
  void UnlockGame();
  bool IsGameFinish() const;

  void MoveItemTo(Block block, ZubPoint2 cell) {
    SwitchDot(block->CurrentIndex(), cell, {}, false);
  }
  void SwitchDot(ZubPoint2 from, ZubPoint2 to, const Callback<>& finish, bool useTween = true);
  void MoveToPos(Block block, int x, int y, const Callback<>& finish, bool useTween = true);

  const std::vector<Block>& BoxItems() const { return boxItems; }

  GameId unlockGameId{};
  bool isRunning = false;
  std::vector<ZubPoint2> answer{{0, 3}, {0, 4}, {1, 4}};  // The goal cells.

 protected:
  void ReadyCreat() override;
  void OnPieceStored(Block block) override;
  void IsCreated(Ref<Object> instance, int x, int y) override;
  void CreatComplete() override { CheckUnlockState(); }

 private:
  bool IsBound(Block block) const;
  void MoveBound(Block block, ZubDirection dir, bool useMouse, Block ignoreItem);

  Block head;
  std::vector<Block> boxItems;  // The head and the red boxes.
};

}  // namespace game
