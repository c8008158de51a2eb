// Named actions bound to keys, mouse buttons and pad controls. They keep no state of their own but
// compare this frame's controls with the last's, so changing a threshold never fakes a press.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// Anything that is pressed and released.
class ButtonControl {
 public:
  virtual ~ButtonControl() = default;

  virtual bool IsHeldIn(const ControlState& state) const = 0;

  bool IsPressed() const { return IsHeldIn(Input::Controls()); }
  bool WasPressed() const { return IsPressed() && !IsHeldIn(Input::PreviousControls()); }
  bool WasReleased() const { return !IsPressed() && IsHeldIn(Input::PreviousControls()); }
};

class InputAction : public ButtonControl {
 public:
  using Binding = std::variant<Key, MouseButton, PadControl>;

  explicit InputAction(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void Bind(std::initializer_list<Binding> bindings);

  // That of the binding pushed furthest, 0 to 1.
  float ValueIn(const ControlState& state) const;
  bool IsHeldIn(const ControlState& state) const override { return ValueIn(state) > threshold; }

  float threshold = 0;

 private:
  std::string name_;
  std::vector<Binding> bindings_;
};

struct Directions {
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;

  bool operator==(const Directions&) const = default;
};

// Four actions read as one stick. They must outlive it.
class TwoAxisAction : public ButtonControl {
 public:
  TwoAxisAction(const InputAction& left, const InputAction& right, const InputAction& down,
                const InputAction& up)
      : left_(left), right_(right), down_(down), up_(up) {}

  // No longer than 1, so two keys together are no faster than one.
  Vec2 Value() const;
  bool IsHeldIn(const ControlState& state) const override;

  // The directions that crossed the threshold in this frame.
  Directions Pressed() const;
  Directions Released() const;

  float threshold = 0;

 private:
  Vec2 AxesIn(const ControlState& state) const;
  Directions Gained(const ControlState& from, const ControlState& to) const;

  const InputAction& left_;
  const InputAction& right_;
  const InputAction& down_;
  const InputAction& up_;
};

// Every button of the pads, the d-pad's among them, as one control.
class AnyPadButton : public ButtonControl {
 public:
  bool IsHeldIn(const ControlState& state) const override;
};

}  // namespace engine
