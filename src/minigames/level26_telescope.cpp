/*
 * Pans and zooms a view by pad or pointer. The axis and the drag area both end in MoveTo, while
 * the right stick moves zoomSlider, whose value ZoomSliderChanged turns into a scale.
 */
#include "minigames/level26_telescope.h"

#include <algorithm>

#include "input_ui/navigation.h"
#include "input_ui/widgets/progress_bar.h"
#include "sound/audio_ctrl.h"

namespace game {

void PlanetItem_Level26::Describe(Type<PlanetItem_Level26>& type) {
  using Self = PlanetItem_Level26;
  type.Extends<BaseMiniGame>()
      .Field("cameraTarget", &Self::cameraTarget)
      .Field("zoomTarget", &Self::zoomTarget)
      .Field("leftTop", &Self::leftTop)
      .Field("rightBottom", &Self::rightBottom)
      .Field("zoomSlider", &Self::zoomSlider)
      .Field("moveSpeed", &Self::moveSpeed)
      .Field("zoomSpeed", &Self::zoomSpeed)
      .Method("ZoomSliderChanged", &Self::ZoomSliderChanged)
      .Method("TestZoomIn", &Self::TestZoomIn)
      .Method("TestZoomOut", &Self::TestZoomOut)
      .Method("CloseScreen", &Self::CloseScreen);
}

void PlanetItem_Level26::ZoomIn(float ratio) {
  zoomRatio = std::clamp(ratio, 0.0f, 1.0f);
  // The ratio runs from 0 to 1 and the scale from 1 to 2, so 0.5 gives 1.5.
  zoomTarget->SetLocalScale(Vec3{1, 1, 1} * (1 + zoomRatio));
}

void PlanetItem_Level26::ZoomSliderChanged() { ZoomIn(zoomSlider->value()); }

Vec2 PlanetItem_Level26::CheckOutSize(Vec2 position) const {
  const Vec3 first = leftTop->LocalPosition(), last = rightBottom->LocalPosition();
  // Y grows upwards, so the bottom corner supplies its lower bound. The corners must not be
  // swapped, since std::clamp needs low before high.
  return {std::clamp(position.x, first.x, last.x), std::clamp(position.y, last.y, first.y)};
}

void PlanetItem_Level26::OnMoveAxisHandle(float h, float v) {
  // Scaled by the frame's time, so the speed does not depend on the frame rate.
  MoveTo(CurrentCameraPos() + Vec2{h, v} * (moveSpeed * Time::Delta()));
}

void PlanetItem_Level26::OnRightStickMoveDirectionHandle(ZubDirection, ZubDirection vDir) {
  const float value = zoomSlider->value(), step = zoomSpeed * Time::Delta();
  if (vDir == ZubDirection::down) {
    // Sounds only while there is still room to zoom, so holding the stick at the end is silent.
    if (value > 0) AudioCtrl::PlaySound("Telescope_Zoomout");
    zoomSlider->SetValue(value - step);
  } else if (vDir == ZubDirection::up) {
    if (value < 1) AudioCtrl::PlaySound("Telescope_Zoomin");
    zoomSlider->SetValue(value + step);
  }
}

void DragArea_Level26::Describe(Type<DragArea_Level26>& type) {
  type.Extends<ZubDragInput>().Field("planetGame", &DragArea_Level26::planetGame);
}

void DragArea_Level26::OnDragBeginHandle(Vec2 fingerPos, Vec2) {
  cacheTargetPos = planetGame->CurrentCameraPos();
  dragStartPos = GetWorldPos(fingerPos).xy();
}

void DragArea_Level26::OnDragMoveHandle(Vec2 fingerPos, Vec2) {
  // Measured from the start of the drag, so that no error adds up: from a target at 10, a finger
  // going from 2 to 5 asks for 13.
  planetGame->MoveTo(cacheTargetPos + GetWorldPos(fingerPos).xy() - dragStartPos);
}

}  // namespace game
