// Room 5: pipe tiles slide into one gap until the water runs from the head to the end.
#pragma once

#include <vector>

#include "engine/input/gestures.h"
#include "engine/render/sprite.h"
#include "input_ui/widgets/zub_ui_input.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/base/instance_list.h"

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
class Item_Level5 : public BaseObject {
 public:
  static void Describe(Type<Item_Level5>& type);

  void SetLight(bool light);

  Ref<Item_Level5_Click> itemClick;
  Ref<Sprite> spRender;
  Picture darkSp, lightSp;
  bool isLight = false;
  ItemType_Level5 type{};
  ZubPoint2 currentIndex;

 protected:
  void OnStart() override;
};

// The grid.
class HoseItem_Level5 : public InstanceList {
 public:
  static void Describe(Type<HoseItem_Level5>& type);

  // Slides a tile that way into the gap. The head and the end only slide sideways.
  bool Move(ZubDirection dir);
  // Outside the grid there are only holes.
  ItemType_Level5 GetType(int x, int y) const;
  void SetType(int x, int y, ItemType_Level5 type);
  Ref<Item_Level5> GetBlock(int x, int y) const;
  void SetBlock(int x, int y, Ref<Item_Level5> tile);
  // `from` is the gap.
  void SwitchBlock(ZubPoint2 from, ZubPoint2 to);
  void UpdateLights();
  // Follows the water out of `from` into `cell`, which it enters through `side`.
  void CheckLight(ZubPoint2 from, ZubPoint2 cell, ZubDirection side);

  std::vector<ItemType_Level5> types;  // The starting layout, row by row.
  std::vector<Picture> lights, darks;  // By type, from `up`.
  Ref<Item_Level5> headBlock, endBlock;

 protected:
  void ReadyCreat() override;
  void OnCreat(int x, int y) override;
  void IsCreated(Ref<Object> instance, int x, int y) override;
  void CreatComplete() override { UpdateLights(); }

 private:
  size_t Offset(int x, int y) const { return static_cast<size_t>(y * hCount + x); }

  ZubPoint2 emptyPoint;
  std::vector<ItemType_Level5> blockTypes;  // Row by row, like `blocks`.
  std::vector<Ref<Item_Level5>> blocks;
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
