// Room 26: the sky through the telescope, to pan and zoom. There is nothing to solve.
#pragma once

#include "input_ui/widgets/drag_input.h"
#include "minigames/base/base_mini_game.h"

namespace game {

class ZubUISlider;

class PlanetItem_Level26 : public BaseMiniGame {
 public:
  static void Describe(Type<PlanetItem_Level26>& type);

  // From 0, life size, to 1, twice that.
  void ZoomIn(float ratio);
  void ZoomSliderChanged();
  void TestZoomIn() { ZoomIn(zoomRatio + zoomSpeed); }
  void TestZoomOut() { ZoomIn(zoomRatio - zoomSpeed); }
  void MoveTo(Vec2 position) { cameraTarget->SetLocalPosition(CheckOutSize(position)); }
  // The nearest position within the bounds.
  Vec2 CheckOutSize(Vec2 position) const;
  Vec2 CurrentCameraPos() const { return cameraTarget->LocalPosition().xy(); }
  void CloseScreen() { CloseOwner(); }

  Ref<Object> cameraTarget, zoomTarget;
  Ref<Object> leftTop, rightBottom;  // Their local positions bound that of `cameraTarget`.
  Ref<ZubUISlider> zoomSlider;
  float moveSpeed = 10;
  float zoomSpeed = 0.1f;
  float zoomRatio = 0;

 protected:
  void OnMoveAxisHandle(float h, float v) override;
  void OnRightStickMoveDirectionHandle(ZubDirection hDir, ZubDirection vDir) override;
};

class DragArea_Level26 : public ZubDragInput {
 public:
  static void Describe(Type<DragArea_Level26>& type);

  void OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) override;
  void OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) override;

  Ref<PlanetItem_Level26> planetGame;

 private:
  Vec2 dragStartPos;
  Vec2 cacheTargetPos;
};

}  // namespace game
