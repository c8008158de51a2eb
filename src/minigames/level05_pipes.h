// Room 5: pipe tiles slide into one gap until the water runs from the head to the end.
#pragma once

#include <vector>

#include "engine/input/gestures.h"
#include "input_ui/widgets/zub_ui_input.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/base/piece_grid.h"

namespace engine {
class TweenRotation;
}

namespace game {

class HoseGame_Level5;
class HoseItem_Level5;
class Item_Level5;
class SKAnimTrigger;

// Named after its openings. `down` is the head, `up` the end, `none` a hole and `empty` the gap.
ENGINE_ENUM(ItemType_Level5, none, up, down, left_right, up_down, up_left, up_right, down_left,
            down_right, empty);

class Item_Level5_Click : public ZubUIInput {
 public:
  static void Describe(Type<Item_Level5_Click>& type);

  void OnClick() override { ToMove(GetEmptyMoveDir(block)); }
  // The way from the tile to the gap, if they touch.
  ZubDirection GetEmptyMoveDir(Ref<Item_Level5> tile) const;
  void ToMove(ZubDirection dir);
  void MoveBlock(ZubDirection dir);

  Ref<HoseGame_Level5> hoseGame;
  Ref<HoseItem_Level5> blockList;
  Ref<Item_Level5> block;
};

// One tile.
class Item_Level5 : public GridPiece {
 public:
  static void Describe(Type<Item_Level5>& type);

  void SetLight(bool light);

  Ref<Item_Level5_Click> itemClick;
  Picture darkSp, lightSp;
  bool isLight = false;
  ItemType_Level5 type{};

 protected:
  void OnStart() override;
};

// The grid.
class HoseItem_Level5 : public PieceGrid<ItemType_Level5, Item_Level5> {
 public:
  static void Describe(Type<HoseItem_Level5>& type);

  // Slides a tile that way into the gap. The head and the end only slide sideways.
  bool Move(ZubDirection dir);
  using PieceGrid::SetType;
  void SetType(ZubPoint2 at, ItemType type) override;
  Ref<Item_Level5> GetBlock(int x, int y) const { return GetDot(x, y); }
  void SetBlock(int x, int y, Ref<Item_Level5> tile) { SetDot(x, y, tile); }
  // `from` is the gap.
  void SwitchBlock(ZubPoint2 from, ZubPoint2 to);
  void UpdateLights();
  // Follows the water out of `from` into `cell`, which it enters through `side`.
  void CheckLight(ZubPoint2 from, ZubPoint2 cell, ZubDirection side);

  std::vector<Picture> lights;  // By type, from `up`. The dark looks are the grid's `sprites`.
  Ref<Item_Level5> headBlock, endBlock;

 protected:
  void OnPieceStored(Ref<Item_Level5> tile) override;
  void IsCreated(Ref<Object> instance, int x, int y) override;
  void CreatComplete() override { UpdateLights(); }

 private:
  ZubPoint2 emptyPoint;
};

class HoseGame_Level5 : public BaseMiniGame {
 public:
  static void Describe(Type<HoseGame_Level5>& type);

  void OnFingerSwipeHandle(int finger, Vec2 start, SwipeDirection direction, float velocity);
  // A move that is not `strong` waits for the stick to have come to rest.
  bool MoveBlock(ZubDirection dir, bool strong);
  void Shake();
  // Sets the count of moves; the fourth resets the board.
  void UpdateTime(int moves);
  void UpdateCountSprite();

  Ref<HoseItem_Level5> blockList;
  Ref<TweenRotation> shakeTween, replayTween;
  Ref<Sprite> countSpRender;
  std::vector<Picture> countSps;        // By the count of moves.
  Ref<SKAnimTrigger> wenduAnimTrigger;  // Turned on when solved.

 protected:
  void OnShowedHandle() override;
  void OnClosingHandle() override;
  void OnMoveDirectionHandle(ZubDirection h, ZubDirection v) override;
  void OnReplayHandle() override;
  void OnUnlockHandle() override;

 private:
  int currentTime = 0;
  bool hasStop = true;
};

}  // namespace game
