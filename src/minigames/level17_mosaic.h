// Room 17's mosaic: pieces, dragged or carried by the stick, that must fill a board.
#pragma once

#include <vector>

#include "input_ui/widgets/drag_input.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/level17_mosaic_board.h"

namespace engine {
class Collider;
}

namespace game {

class PlayTriggers;
class Prop;
class ZubNavigationItem;

// A piece. On the board its object lies on the corner of the cell that holds its anchor.
class PuzzleItem_Level17New : public ZubDragAndDrop {
 public:
  using Cells = std::vector<Ref<SelectItem_Level17>>;

  static void Describe(Type<PuzzleItem_Level17New>& type);

  void OnHover(bool isOver) override;
  void SetChoose(bool choose);
  void SetKeyNavEnable(bool enable);

  // A drag whose finger is the anchor.
  void PickUp();
  void CarryTo(Vec3 position);
  void PutDown();
  // Also sends a carried piece back to rest.
  void AbandonDrag() override;

  void PutInto(Vec2 pos, Cells items);
  void PutOut(bool reset = true);
  void ChangeScale(bool big, Vec3 scale) { child->SetLocalScale(big ? scale : Vec3{1, 1, 1}); }
  void ChangeSortOrder(bool chosen);
  void UpdateCollider(bool allDisable);

  const std::vector<ZubPoint2>& PlaceList() const { return placeList; }
  const Cells& IntoItems() const { return intoItems; }
  bool IsChoose() const { return isChoose; }
  bool IsDraging() const { return isDraging; }

  Ref<Object> hover;
  Ref<Sprite> sprite;
  Ref<Object> anchor;
  Ref<Object> child;                 // Scaled by `changeScale` unless the piece rests.
  Ref<Collider> smallColl, bigColl;  // At rest, and on the board.
  int normalSortOrder = 0, selectSortOrder = 0;
  Ref<PuzzleDropArea> dropArea;
  std::vector<Vec2> places;  // Its cells, counted right and down from the anchor's.
  Vec3 changeScale{1, 1, 1};

 protected:
  void OnCreate() override;
  void DragBegin(Ref<Object> from) override;
  void DragMove(Ref<Object> from, Ref<Object> to) override;
  void DragEnd(Ref<Object> from, Ref<Object> to) override;

 private:
  void OnHoverChangedHandle();
  void SetDraging(bool dragging);
  Vec2 AnchorOnScreen() const;

  std::vector<ZubPoint2> placeList;
  Cells intoItems;
  bool isChoose = false, isDraging = false;
  Ref<ZubNavigationItem> m_zubNavItem;
};

class PuzzleGame_Level17 : public BaseMiniGame {
 public:
  static void Describe(Type<PuzzleGame_Level17>& type);

  // Puts down the piece that was chosen before, if it is being carried.
  void ChooseHandle(Ref<PuzzleItem_Level17New> piece);
  void CheckFinishGame();
  void SelectDefaultItem();

  Ref<PuzzleList_Level17> list;
  std::vector<Ref<PuzzleItem_Level17New>> puzzles;
  float moveSpeed = 4;               // Units a frame, with the stick pushed fully.
  Ref<Object> leftTop, rightBottom;  // The stick carries a piece no farther.

 protected:
  void OnShowedHandle() override { SelectDefaultItem(); }
  void OnClosingHandle() override { AbandonCarry(); }
  void OnReplayHandle() override;
  void OnConfirmHandle() override;
  void OnMoveAxisHandle(float h, float v) override;

 private:
  bool IsCarrying() const { return chooseItem && chooseItem->IsDraging(); }
  void AbandonCarry();
  void HoldCursor();
  void ReleaseCursor(Ref<PuzzleItem_Level17New> onto);

  Ref<PuzzleItem_Level17New> chooseItem;
};

// A prop in the room that is taken by a click.
class PickPuzzle_Level17 : public ZubUIInput {
 public:
  static void Describe(Type<PickPuzzle_Level17>& type);

  void OnClick() override;
  void ShowSelf() { pickArea->SetActive(true); }
  void HideSelf() { pickArea->SetActive(false); }

  Ref<Prop> prop;
  Ref<PlayTriggers> playTrigger;
  Ref<Object> pickArea;
  bool toUnlock = false, toHideSelf = false;
  GameId gameID{};

 protected:
  void OnStart() override;
};

// The visitors' book, which is only looked at.
class BookGame_Level17 : public BaseMiniGame {};

}  // namespace game
