// A simpler packing board than the mosaic's: a grid of typed cells and one L-shaped piece. No room
// uses it.
#pragma once

#include <array>
#include <vector>

#include "input_ui/widgets/zub_ui_input.h"
#include "minigames/base/piece_grid.h"

namespace engine {
class TweenAlpha;
}  // namespace engine

namespace game {

class ArrayItem_Level17;
class PlayUITweens;

// `action` is a free cell. Under the piece a free cell turns `white` and a `full` one `red`.
ENGINE_ENUM(ItemType_Level17, none = -1, empty, action, red, white, full);

class Item_Level17 : public GridPiece {
 public:
  static void Describe(Type<Item_Level17>& type);

  static inline PerRun<CallbackList<Ref<Item_Level17>, ZubPoint2>> On_BindItemHandle;

  void ChangePicture() { ShowType(type); }
  void ShowType(ItemType_Level17 shown);

  Ref<ArrayItem_Level17> arrayItem;
  ItemType_Level17 type = ItemType_Level17::none;
};

class ArrayItem_Level17 : public PieceGrid<ItemType_Level17, Item_Level17> {
 public:
  void CleanDot(ZubPoint2 at) { SetDotAndType(at, nullptr, ItemType::empty); }
  void CleanDot(int x, int y) { CleanDot(Cell(x, y)); }
  // Nothing moves, so the last two arguments are ignored.
  void SwitchDot(ZubPoint2 from, ZubPoint2 to, const Callback<>&, bool) { Exchange(from, to); }
  void OnMoveBindItemHandle(Ref<Item_Level17> item, ZubPoint2 toIndex);

 protected:
  void OnPieceStored(Ref<Item_Level17> cell) override { cell->arrayItem = this; }
};

// A click frees it to be dragged, and the next fixes it again. The grid must be five cells wide.
class PuzzleItem_Level17 : public ZubUIInput {
 public:
  static void Describe(Type<PuzzleItem_Level17>& type);

  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;
  void PlayByTween(bool isOver);

  // True while `point` is outside the grid.
  bool CheckPosition() const;
  // Rebuilds the grid and marks the cells under the piece.
  void GetDots();
  void ChangeType();
  void GetIndex();
  // These write the covered cells into the grid's layout.
  void SetFull() { Store(ItemType_Level17::full); }
  void SetEmpty() { Store(ItemType_Level17::action); }
  static void ChangePicture(ItemType_Level17 type, Ref<Item_Level17> cell) { cell->ShowType(type); }

  Ref<Object> puzzle, shadow, originalPosition, point;
  Ref<TweenAlpha> tweenAlpha;
  Ref<PlayUITweens> playTweens;
  Ref<ArrayItem_Level17> arrayItem;
  bool isChoose = true;
  bool canPut = true;

 private:
  void Store(ItemType_Level17 type);

  Vec3 offset;
  ZubPoint2 currentDot;
  std::vector<ZubPoint2> bindDots;
  std::array<int, 4> index{};
  int sum = 0;
};

}  // namespace game
