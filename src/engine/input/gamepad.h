// One attached gamepad: its controls by role, their state and what its maker calls them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/input_event.h"

namespace engine {

// Each physical button has one role. Of the menu-type buttons a pad has two, by family.
// clang-format off
enum class PadControl {
  None,
  FaceButton1,  // bottom
  FaceButton2,  // right
  FaceButton3,  // left
  FaceButton4,  // top
  LeftBumper, RightBumper, LeftTrigger, RightTrigger, LeftStickButton, RightStickButton,
  Start, Select, Options, Menu, Plus, View,
  DPadLeft, DPadRight, DPadUp, DPadDown,
  LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
  RightStickLeft, RightStickRight, RightStickUp, RightStickDown,
  Count
};
// clang-format on

// How far each control is pushed, 0 to 1, with the dead zones taken out.
using PadValues = std::array<float, static_cast<size_t>(PadControl::Count)>;

class Gamepad {
 public:
  Gamepad(int id, PadFamily family, std::string name)
      : id_(id), family_(family), name_(std::move(name)) {}

  int Id() const { return id_; }
  PadFamily Family() const { return family_; }
  const std::string& Name() const { return name_; }

  // "A", "Cross", "Left Trigger", "L1"...; "None" for a control that this pad lacks.
  std::string_view ControlName(PadControl control) const;

  const PadValues& Values() const { return values_; }
  float Value(PadControl control) const { return values_[static_cast<size_t>(control)]; }
  bool IsHeld(PadControl control) const { return Value(control) > 0; }
  bool WasPressed(PadControl control) const { return IsHeld(control) && !WasHeld(control); }
  bool WasReleased(PadControl control) const { return !IsHeld(control) && WasHeld(control); }
  // The "any button": a button of any kind, the d-pad's among them, was pressed this frame.
  bool AnyButtonWasPressed() const;

  // Driven by Input.
  void BeginFrame() { previous_ = values_; }
  float Reading(PadInput input) const { return readings_[static_cast<size_t>(input)]; }
  void SetReading(PadInput input, float value);

 private:
  bool WasHeld(PadControl control) const { return previous_[static_cast<size_t>(control)] > 0; }

  int id_;
  PadFamily family_;
  std::string name_;
  std::array<float, static_cast<size_t>(PadInput::Count)> readings_{};
  PadValues values_{};
  PadValues previous_{};
};

}  // namespace engine
