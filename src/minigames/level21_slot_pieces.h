// A simpler puzzle, which no room uses: pieces are dragged or carried onto their slots.
#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "input_ui/widgets/drag_input.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class KeyNavigation;
}

namespace game {

class PuzzleItem_Level21 : public ZubDragAndDrop, public ContactHandler {
 public:
  static void Describe(Type<PuzzleItem_Level21>& type);

  // The slot that it is on, or that lies just to its left.
  Ref<Collider> Adsorb() const;
  void ToMoveStart();
  // Snaps onto a slot, or goes back to its start.
  void ToMoveEnd();
  void ReturnToStart();
  void ShowSlots();
  void SetChoose(bool choose);
  void SetKeyNavEnable(bool enable);
  bool IsDraging() const { return isDraging; }

  void OnHover(bool isOver) override;
  void OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) override;
  void OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) override;
  void OnDragEndHandle(Vec2 fingerPos) override;
  // Other pieces are known by their name, "puzzle".
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Object> puzzle;  // What is put on the slot.
  LayerMask gameLayer;
  std::vector<Ref<Collider>> collider2Ds;  // The slots it fits.
  Ref<Object> originalPosition;
  Ref<Object> hover;
  Ref<KeyNavigation> keyNav;
  bool hasPut = false;
  bool isChoose = false;
  bool isDraging = false;  // Carried by the pad.

 private:
  Vec3 point;  // From the pointer to the piece.
  bool hasChange = false;
  bool canPut = true;
};

class PuzzleGame_Level21 : public BaseMiniGame {
 public:
  static void Describe(Type<PuzzleGame_Level21>& type);

  void ChooseHandle(Ref<PuzzleItem_Level21> piece);
  void FinishGame();

  std::vector<Ref<PuzzleItem_Level21>> puzzles;
  float moveSpeed = 4;  // Units a frame.

 protected:
  void OnConfirmHandle() override;
  void OnMoveAxisHandle(float h, float v) override;
  void OnReplayHandle() override;

 private:
  bool IsCarrying() const { return chooseItem && chooseItem->IsDraging(); }
  void PutDown();
  void SetKeyNavEnable(bool enable);

  Ref<PuzzleItem_Level21> chooseItem;
};

}  // namespace game
