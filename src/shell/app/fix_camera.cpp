/*
 * Sets the camera size from the design size and the screen's shape, at the start and again
 * whenever `refreshRightNow` is raised.
 */
#include "shell/app/fix_camera.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "shell/app/zub_manager.h"

namespace game {

void FixCamera::Describe(Type<FixCamera>& type) {
  type.Extends<BaseObject>()
      .Field("devWidth", &FixCamera::devWidth)
      .Field("devHeight", &FixCamera::devHeight)
      .Field("refreshRightNow", &FixCamera::refreshRightNow)
      .Field("adaptByLandscape", &FixCamera::adaptByLandscape)
      .Method("RefreshPos", &FixCamera::RefreshPos);
}

void FixCamera::OnCreate() {
  BaseObject::OnCreate();
  thisCamera = Get<Camera>();
}

void FixCamera::OnStart() {
  BaseObject::OnStart();
  RefreshPos();
}

void FixCamera::Update() {
  if (std::exchange(refreshRightNow, false)) RefreshPos();
}

void FixCamera::RefreshPos() {
  const bool fitWidth = adaptByLandscape != ZubManager::IsFullDisplay();
  // Fitting a width of 1920 on a 1440 x 1080 screen shows 1920 / 1.333 = 1440 design pixels of
  // height, so 720 is what gets divided by the pixels per unit.
  const float shownHeight = fitWidth ? devWidth / (Screen::Size().x / Screen::Size().y) : devHeight;
  cameraSize = thisCamera->size = shownHeight / 2 / kPixelsPerUnit;
}

}  // namespace game
