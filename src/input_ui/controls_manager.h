// Hands each frame's button presses and stick states to the focus owners. Releases of buttons are
// not polled.
#pragma once

#include <vector>

#include "shell/base/base_object.h"
#include "shell/base/focus_manager.h"

namespace game {

class ControlsManager : public BaseObject {
 private:
  void Update() override;
  static void CheckKeyDown(bool isDown, ButtonType type, std::vector<ButtonType>& buttonDownList);
  // A centred stick is reported once, and then not until it moves again.
  void CheckMove();
  void CheckRightStickMove();

  Vec2 lastState, RStickLastState;
};

}  // namespace game
