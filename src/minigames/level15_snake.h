// Room 15: the snake on the television, which moves one cell a push and can back up.
#pragma once

#include <vector>

#include "minigames/base/base_mini_game.h"
#include "minigames/base/piece_grid.h"

namespace game {

class HandleItem_Level15;
class ZubUIButton;

// `snake` is the head and `black_dot` a segment. No cell holds `tail`: see `isTail`.
ENGINE_ENUM(ItemType_Level15, none = -1, empty, snake, obstacle, red_dot, black_dot, tail);

// A piece on the grid. The head leads the segments, each of which leads the next.
class Item_Level15 : public GlidingPiece {
 public:
  static void Describe(Type<Item_Level15>& type);

  // A follower, and the cell that its leader has just left.
  static inline PerRun<CallbackList<Ref<Item_Level15>, ZubPoint2>> On_BindItemHandle;

  void MoveTo(Vec3 position, Callback<> finish, bool useTween, bool moveWithBind = true);
  void ReturnPicture();

  Picture snake1;
  bool isTail = true, isNeck = false;
  ItemType_Level15 type = ItemType_Level15::none;
  Ref<Item_Level15> bindItem;
};

// The grid and the rules.
class DotItem_Level15 : public PieceGrid<ItemType_Level15, Item_Level15> {
 public:
  static void Describe(Type<DotItem_Level15>& type);

  // Refused while a move runs; true all the same.
  bool Move(ZubDirection dir, bool useMouse);
  void MoveTo(Ref<Item_Level15> piece, ZubDirection dir, bool useMouse);
  void Moving() { isRunning = true; }
  void MoveStop() { isRunning = false; }
  void MoveStop(bool) { MoveStop(); }
  void MoveStop(ZubDirection dir);
  void MoveOnce();

  // Backs up when `dir` points at the neck.
  void BackByDir(ZubDirection dir);
  void MoveByBack();
  void Back(ZubDirection) { MoveByBack(); }
  // Runs before the eating move is counted.
  void EatFood();
  void CreatBlackDot();

  void Shake();
  void UpdateShakeState() { isShake = false; }
  void Turn(ZubPoint2 target, ZubPoint2 current);
  void TurnBack() { Turn(snake->CurrentIndex(), body.front()->CurrentIndex()); }
  void ChangePicture();
  void PlayHandleAnim(ZubDirection dir);
  Routine PlayAnim(ZubDirection dir, bool useMouse);

  // Exchanges two cells, and sends their pieces gliding there.
  void SwitchDot(ZubPoint2 from, ZubPoint2 to, const Callback<>& finish, bool moveWithBand);
  void MoveToPos(Ref<Item_Level15> piece, ZubPoint2 at, Callback<> finish, bool useTween = true,
                 bool moveWithBand = true) const;
  void OnMoveBindItemHandle(Ref<Item_Level15> item, ZubPoint2 toIndex);

  void CleanDot(ZubPoint2 at);
  void CleanDot(int x, int y) { CleanDot(Cell(x, y)); }

  Ref<Item_Level15> blackDot;
  Ref<Object> panel;  // Holds the segments; only the grid's own children go with a rebuild.
  Vec2 taiDirection;
  Ref<Item_Level15> nextItem;
  Ref<HandleItem_Level15> handle;
  Ref<PlayUITweens> playTween;  // The shake.
  Ref<Object> tv;
  std::vector<Ref<Item_Level15>> body;  // From the neck to the tail.
  Picture snake2;                       // The head after eating.
  bool isShake = false;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void ReadyCreat() override;
  void OnPieceStored(Ref<Item_Level15> piece) override;

 private:
  void Advance(ZubPoint2 from, ZubPoint2 to);
  void ShakeOnce();
  void StartPlayAnim(ZubDirection dir, bool useMouse) { StartRoutine(PlayAnim(dir, useMouse)); }
  void FinishBacking();

  Ref<Item_Level15> snake;
  bool isRunning = false;
  int moveCount = 0;
};

class TvGame_Level15 : public BaseMiniGame {
 public:
  static void Describe(Type<TvGame_Level15>& type);

  void Move(ZubDirection dir);
  void ReplayGame();
  void EatAllFood() { UnLock(); }

  Ref<DotItem_Level15> dotList;
  Ref<ZubUIButton> resetButton;
  Ref<HandleItem_Level15> m_HandleItem_Level15;

 protected:
  void OnMoveDirectionHandle(ZubDirection h, ZubDirection v) override;
  void OnReplayHandle() override;

 private:
  bool hasStop = false;
};

// The crayon map, which is only looked at.
class MapGame_Level15 : public BaseMiniGame {};

}  // namespace game
