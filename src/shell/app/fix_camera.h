// Sizes a camera so that the design resolution fits the screen: its whole width on ordinary
// screens, its whole height on very wide ones.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class Camera;
}

namespace game {

class FixCamera : public BaseObject {
 public:
  static void Describe(Type<FixCamera>& type);

  void RefreshPos();
  float CameraSize() const { return cameraSize; }
  bool IsInit() const { return cameraSize > 0; }

  float devWidth = 1920, devHeight = 1080;
  bool refreshRightNow = false;
  bool adaptByLandscape = true;  // Off reverses the rule.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

 private:
  Ref<Camera> thisCamera;
  float cameraSize = 0;
};

}  // namespace game
