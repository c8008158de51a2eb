/*
 * Turns the raw readings of one pad into a strength from 0 to 1 for each control, and gives each
 * control the name printed on that family of pad. SetReading keeps the raw number and derives from
 * it the values that the questions in the header compare with the frame before. BeginFrame has to
 * run ahead of a frame's readings, or a press would be compared with itself and go unseen. Values
 * and names both take the two menu buttons from MenuButtonsOf, so a press arrives under the role
 * whose name the player is shown.
 */
#include "engine/input/gamepad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Share of the full throw that counts as rest. With full strength at 0.9, a push of 0.55 gives
// (0.55 - 0.2) / 0.7 = 0.5.
constexpr float kStickDeadZone = 0.2f;
constexpr float kStickFullAt = 0.9f;  // worn sticks do not reach their rim
constexpr float kTriggerDeadZone = 0.3f;

// The roles under which a family's two menu-type inputs report. The other menu-type roles of that
// pad are never set, so they stay at 0.
struct MenuButtons {
  PadControl back;
  PadControl start;
};

// Families not named here share the plain Select and Start pair.
MenuButtons MenuButtonsOf(PadFamily family) {
  switch (family) {
    case PadFamily::Xbox: return {PadControl::View, PadControl::Menu};
    case PadFamily::PlayStation: return {PadControl::Select, PadControl::Options};
    case PadFamily::Switch: return {PadControl::Select, PadControl::Plus};
    default: return {PadControl::Select, PadControl::Start};
  }
}

// Maps zeroAt to 0 and fullAt to 1 in a straight line and clamps what lies outside. The two bounds
// must differ, as their distance is the divisor.
float Rescale(float value, float zeroAt, float fullAt) {
  return std::clamp((value - zeroAt) / (fullAt - zeroAt), 0.f, 1.f);
}

}  // namespace

std::string_view Gamepad::ControlName(PadControl control) const {
  using enum PadControl;
  // A family other than PlayStation and Switch gets the Xbox names. Face buttons go by position,
  // so the bottom one is "A" on Xbox but "B" on Switch.
  auto byFamily = [this](const char* xbox, const char* playStation, const char* onSwitch) {
    if (family_ == PadFamily::PlayStation) return playStation;
    return family_ == PadFamily::Switch ? onSwitch : xbox;
  };
  auto ifPresent = [&](const char* name) {
    const MenuButtons present = MenuButtonsOf(family_);
    return control == present.back || control == present.start ? name : "None";
  };
  switch (control) {
    case FaceButton1: return byFamily("A", "Cross", "B");
    case FaceButton2: return byFamily("B", "Circle", "A");
    case FaceButton3: return byFamily("X", "Square", "Y");
    case FaceButton4: return byFamily("Y", "Triangle", "X");
    case LeftBumper: return byFamily("Left Bumper", "L1", "Left Bumper");
    case RightBumper: return byFamily("Right Bumper", "R1", "Right Bumper");
    case LeftTrigger: return byFamily("Left Trigger", "L2", "Left Trigger");
    case RightTrigger: return byFamily("Right Trigger", "R2", "Right Trigger");
    case LeftStickButton: return "Left Stick Button";
    case RightStickButton: return "Right Stick Button";
    // A family without a button of that name calls the one in its place by its own name.
    case Start:
      return MenuButtonsOf(family_).start == Start ? "Start"
                                                   : ControlName(MenuButtonsOf(family_).start);
    case Select: return ifPresent("Select");
    case Options: return ifPresent("Options");
    case Menu: return ifPresent("Menu");
    case Plus: return ifPresent("Plus");
    case View: return ifPresent("View");
    case DPadLeft: return "DPad Left";
    case DPadRight: return "DPad Right";
    case DPadUp: return "DPad Up";
    case DPadDown: return "DPad Down";
    case LeftStickLeft: return "Left Stick Left";
    case LeftStickRight: return "Left Stick Right";
    case LeftStickUp: return "Left Stick Up";
    case LeftStickDown: return "Left Stick Down";
    case RightStickLeft: return "Right Stick Left";
    case RightStickRight: return "Right Stick Right";
    case RightStickUp: return "Right Stick Up";
    case RightStickDown: return "Right Stick Down";
    default: return "None";
  }
}

// Walks the enum from FaceButton1 to DPadDown, so it depends on the order of PadControl. The stick
// directions come after that range and do not count; a trigger does, once it leaves its dead zone.
bool Gamepad::AnyButtonWasPressed() const {
  for (int control = static_cast<int>(PadControl::FaceButton1);
       control <= static_cast<int>(PadControl::DPadDown); ++control) {
    if (WasPressed(static_cast<PadControl>(control))) return true;
  }
  return false;
}

void Gamepad::SetReading(PadInput input, float value) {
  using enum PadControl;
  // Stored before the switch, because setStick reads both axes back through Reading.
  readings_[static_cast<size_t>(input)] = value;

  auto set = [this](PadControl control, float to) { values_[static_cast<size_t>(control)] = to; };
  // The dead zone is round, so that a stick keeps its direction.
  auto setStick = [&](PadInput xAxis, PadInput yAxis, std::array<PadControl, 4> leftRightUpDown) {
    // One axis alone cannot tell how far the stick is pushed, so a change of either works out all
    // four directions again. For x 0.33 and y 0.44 the length is 0.55, the rescaled length 0.5 and
    // the gain 0.5 / 0.55, which gives right 0.3 and up 0.4, with left and down at 0.
    const float length = std::hypot(Reading(xAxis), Reading(yAxis));
    // A centred stick has length 0 and must not be divided by. Past 0.9 the rescaled length stays
    // at 1, so a corner reading of 1 and 1 gives about 0.71 each way.
    const float gain = length > 0 ? Rescale(length, kStickDeadZone, kStickFullAt) / length : 0;
    set(leftRightUpDown[0], std::max(0.f, -Reading(xAxis) * gain));
    set(leftRightUpDown[1], std::max(0.f, Reading(xAxis) * gain));
    set(leftRightUpDown[2], std::max(0.f, Reading(yAxis) * gain));
    set(leftRightUpDown[3], std::max(0.f, -Reading(yAxis) * gain));
  };
  switch (input) {
    case PadInput::FaceBottom: return set(FaceButton1, value);
    case PadInput::FaceRight: return set(FaceButton2, value);
    case PadInput::FaceLeft: return set(FaceButton3, value);
    case PadInput::FaceTop: return set(FaceButton4, value);
    // The role depends on the family: the same input sets View on Xbox and Select on PlayStation.
    case PadInput::Back: return set(MenuButtonsOf(family_).back, value);
    case PadInput::Start: return set(MenuButtonsOf(family_).start, value);
    case PadInput::LeftStickButton: return set(LeftStickButton, value);
    case PadInput::RightStickButton: return set(RightStickButton, value);
    case PadInput::LeftBumper: return set(LeftBumper, value);
    case PadInput::RightBumper: return set(RightBumper, value);
    case PadInput::DPadUp: return set(DPadUp, value);
    case PadInput::DPadDown: return set(DPadDown, value);
    case PadInput::DPadLeft: return set(DPadLeft, value);
    case PadInput::DPadRight: return set(DPadRight, value);
    // Triggers count as full only at 1, unlike the sticks: 0.65 gives 0.35 / 0.7 = 0.5.
    case PadInput::LeftTrigger: return set(LeftTrigger, Rescale(value, kTriggerDeadZone, 1));
    case PadInput::RightTrigger: return set(RightTrigger, Rescale(value, kTriggerDeadZone, 1));
    case PadInput::LeftX:
    case PadInput::LeftY:
      return setStick(PadInput::LeftX, PadInput::LeftY,
                      {LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown});
    case PadInput::RightX:
    case PadInput::RightY:
      return setStick(PadInput::RightX, PadInput::RightY,
                      {RightStickLeft, RightStickRight, RightStickUp, RightStickDown});
    case PadInput::Guide:  // belongs to the desktop
    case PadInput::Count: return;
  }
}

}  // namespace engine
