// One piece of a photo's jigsaw, carried by the pointer or by the stick.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/drag_item.h"
#include "minigames/base/items.h"

namespace engine {
class Graphic;
class TweenPosition;
class Widget;
}  // namespace engine

namespace game {

class PhotoPieceGame;
class PieceGameItem;
class PlayUITweens;

class PieceDrag : public DragItem {
 public:
  static void Describe(Type<PieceDrag>& type);

  // From the press on, whether or not it has moved.
  bool IsDraging() const { return isDraging; }
  void OnPress(bool isPressed) override;
  // For the pad.
  void StartDrag();
  void DragEnd();

  Ref<PieceGameItem> owner;

 protected:
  void OnDragDropStart() override { StartDrag(); }
  void OnDragDropEnd() override { DragEnd(); }

 private:
  bool isDraging = false;
};

class PieceGameItem : public BaseLevelItem {
 public:
  static void Describe(Type<PieceGameItem>& type);

  bool IsHeld() const { return itemDrag->IsDraging(); }
  void StartDrag() { itemDrag->StartDrag(); }
  void DragMove(float hAxis, float vAxis);
  void DragEnd();
  void OnItemDragBegin();
  // Keeps the piece on the board, stores its place and has the jigsaw tested.
  void OnItemDragEnd();

  void UpdateSorting();
  void ItemCheckUnlock();
  void PlayNewPieceEffect();
  void Hide(bool useTween);
  // Drops it, and glides it back to where it was at first.
  void Replay();

  // Set by the jigsaw.
  Ref<PhotoPieceGame> game;
  std::string pieceId;
  int pieceIndex = 0;

  Ref<ZubNavigationItem> navItem;
  Ref<PieceDrag> itemDrag;
  std::vector<Ref<Widget>> iconRenders;
  float moveSpeed = 1;  // World units a second, at full stick.
  int normalOrder = 1, hoverOrder = 4, topOrder = 10;
  Vec3 hoverScale{1.05f, 1.05f, 1.05f};  // While held.
  Ref<PlayUITweens> hideTween;
  Ref<TweenPosition> tweenPos;
  Color hoverMaterial;  // The picture's tint while hovered.
  Ref<Graphic> iconText;

 protected:
  void OnStart() override;

 private:
  void UpdateHover();
  void SetSortingOrder(int order);
  void UpdateDraging();
  void CheckOutside();
  void Glide(Vec3 from, Vec3 to);

  Vec2 originalPos;
};

}  // namespace game
