// Room 26: the sky through the telescope, to pan and zoom. There is nothing to solve.
#pragma once

#include <optional>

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
  // A tap on one of the eyepiece's arrows: the view glides a step that way (x and y are -1, 0 or
  // 1), or Pim refuses at the edge of the sky.
  void PanStep(float x, float y);
  void StopPan() { panGoal.reset(); }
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
  float panStep = 1.4f;

 protected:
  void Update() override;
  void OnMoveAxisHandle(float h, float v) override;
  void OnRightStickMoveDirectionHandle(ZubDirection hDir, ZubDirection vDir) override;

 private:
  std::optional<Vec2> panGoal;
};

class DragArea_Level26 : public ZubDragInput {
 public:
  static void Describe(Type<DragArea_Level26>& type);

  void OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) override;
  void OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) override;
  // The arrows are its children, so that a drag that starts on one still pans.
  bool HearsChildren() const override { return true; }

  Ref<PlanetItem_Level26> planetGame;

 private:
  Vec2 dragStartPos;
  Vec2 cacheTargetPos;
};

}  // namespace game
