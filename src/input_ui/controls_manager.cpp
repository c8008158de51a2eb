/*
 * Polls the actions in Config once per frame and passes what it finds to FocusManager: button
 * presses first, then the left stick, then the right. The last reported value of each stick is
 * kept to tell when it has come to rest.
 */
#include "input_ui/controls_manager.h"

#include "input_ui/config.h"

namespace game {

void ControlsManager::Update() {
  using enum ButtonType;
  std::vector<ButtonType> pressed;
  for (const ButtonType type :
       {confirm, back, pause, play, map, dialy, bag, anykey, testGUI, photo}) {
    CheckKeyDown(Config::IsButtonDown(type), type, pressed);
  }
  // A frame's presses go out in one call, in the order of the list above, so Escape arrives as
  // back and pause together.
  if (!pressed.empty()) FocusManager::FocusButtonDown(pressed);
  CheckMove();
  CheckRightStickMove();
}

void ControlsManager::CheckKeyDown(bool isDown, ButtonType type,
                                   std::vector<ButtonType>& buttonDownList) {
  if (isDown) buttonDownList.push_back(type);
}

void ControlsManager::CheckMove() {
  const TwoAxisAction& stick = Config::InputDirection();
  const Vec2 value = stick.Value();
  // Values of 1, 0 and 0 on one axis give two reports: the first 0 still goes out, so that
  // receivers see the stick stop, and the second is skipped.
  if (value == Vec2() && lastState == Vec2()) return;
  const Directions pressed = stick.Pressed(), released = stick.Released();
  FocusManager::FocusButtonMove(value.x, value.y);
  FocusManager::FocusAxisPress(pressed.left, pressed.right, pressed.up, pressed.down);
  FocusManager::FocusAxisRelease(released.left, released.right, released.up, released.down);
  lastState = value;
}

void ControlsManager::CheckRightStickMove() {
  const TwoAxisAction& stick = Config::RightStickInputDirection();
  const Vec2 value = stick.Value();
  if (value == Vec2() && RStickLastState == Vec2()) return;
  const Directions pressed = stick.Pressed();
  FocusManager::FocusRightStickButtonMove(value.x, value.y);
  FocusManager::FocusRightStickAxisPress(pressed.left, pressed.right, pressed.up, pressed.down);
  RStickLastState = value;
}

}  // namespace game
