// A simpler packing board than the mosaic's: a grid of typed cells and one L-shaped piece. No room
// uses it.
#pragma once

#include <array>
#include <vector>

#include "engine/render/picture.h"
#include "input_ui/widgets/zub_ui_input.h"
#include "minigames/base/instance_list.h"

namespace engine {
class Sprite;
class TweenAlpha;
}  // namespace engine

namespace game {

class ArrayItem_Level17;
class PlayUITweens;

// `action` is a free cell. Under the piece a free cell turns `white` and a `full` one `red`.
ENGINE_ENUM(ItemType_Level17, none = -1, empty, action, red, white, full);

class Item_Level17 : public BaseObject {
 public:
  static void Describe(Type<Item_Level17>& type);

  static inline PerRun<CallbackList<Ref<Item_Level17>, ZubPoint2>> On_BindItemHandle;

  void SetCurrentIndex(ZubPoint2 index);
  void ChangePicture() { ShowType(type); }
  void ShowType(ItemType_Level17 shown);

  Ref<Sprite> spRender;
  Ref<ArrayItem_Level17> arrayItem;
  ItemType_Level17 type = ItemType_Level17::none;
  ZubPoint2 currentIndex, oldIndex;
};

class ArrayItem_Level17 : public InstanceList {
 public:
  using ItemType = ItemType_Level17;

  static void Describe(Type<ArrayItem_Level17>& type);

  // Outside the grid: none.
  ItemType GetType(ZubPoint2 at) const;
  Ref<Item_Level17> GetDot(ZubPoint2 at) const;
  void SetType(ZubPoint2 at, ItemType type) { itemTypes.at(Slot(at)) = type; }
  void SetDot(ZubPoint2 at, Ref<Item_Level17> cell);
  void SetDotAndType(ZubPoint2 at, Ref<Item_Level17> cell, ItemType type);
  void CleanDot(ZubPoint2 at) { SetDotAndType(at, nullptr, ItemType::empty); }
  // Nothing moves, so the last two arguments are ignored.
  void SwitchDot(ZubPoint2 from, ZubPoint2 to, const Callback<>& finish, bool moveWithBand);
  void OnMoveBindItemHandle(Ref<Item_Level17> item, ZubPoint2 toIndex);

  std::vector<ItemType> types;   // Row by row.
  std::vector<Picture> sprites;  // By type, from `action` on.

 protected:
  void ReadyCreat() override;
  void OnCreat(int x, int y) override;
  void IsCreated(Ref<Object> instance, int x, int y) override;

 private:
  size_t Slot(ZubPoint2 at) const { return static_cast<size_t>(at.IntY() * hCount + at.IntX()); }

  size_t index = 0;
  std::vector<ItemType> itemTypes;
  std::vector<Ref<Item_Level17>> dots;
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
