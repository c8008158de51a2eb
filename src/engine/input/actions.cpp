/*
 * Turns control states into action values and direction flags. Each query takes the state to read,
 * so the same code serves this frame and the last, and a press or release is the difference
 * between both.
 */
#include "engine/input/actions.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputAction::Bind(std::initializer_list<Binding> bindings) {
  bindings_.insert(bindings_.end(), bindings);
}

float InputAction::ValueIn(const ControlState& state) const {
  // Starting at 0 makes an action without bindings read as not pushed.
  float value = 0;
  for (const Binding& binding : bindings_) {
    value =
        std::max(value, std::visit([&](auto control) { return state.Value(control); }, binding));
  }
  return value;
}

Vec2 TwoAxisAction::AxesIn(const ControlState& state) const {
  return {right_.ValueIn(state) - left_.ValueIn(state), up_.ValueIn(state) - down_.ValueIn(state)};
}

Vec2 TwoAxisAction::Value() const {
  const Vec2 axes = AxesIn(Input::Controls());
  // Only shortens: (1, 1) has length 1.41 and becomes (0.71, 0.71), while (0.3, 0) is divided by
  // 1.
  return axes / std::max(1.f, std::hypot(axes.x, axes.y));
}

bool TwoAxisAction::IsHeldIn(const ControlState& state) const {
  const Vec2 axes = AxesIn(state);
  return std::hypot(axes.x, axes.y) > threshold;
}

Directions TwoAxisAction::Gained(const ControlState& from, const ControlState& to) const {
  const Vec2 a = AxesIn(from);
  const Vec2 b = AxesIn(to);
  auto crossed = [this](float was, float is) { return was <= threshold && is > threshold; };
  return {crossed(-a.x, -b.x), crossed(a.x, b.x), crossed(a.y, b.y), crossed(-a.y, -b.y)};
}

Directions TwoAxisAction::Pressed() const {
  return Gained(Input::PreviousControls(), Input::Controls());
}

Directions TwoAxisAction::Released() const {
  // With the frames swapped, a direction gained backwards in time is one that was let go.
  return Gained(Input::Controls(), Input::PreviousControls());
}

bool AnyPadButton::IsHeldIn(const ControlState& state) const {
  // Relies on the enum listing the buttons without gaps from FaceButton1 to DPadDown.
  for (int control = static_cast<int>(PadControl::FaceButton1);
       control <= static_cast<int>(PadControl::DPadDown); ++control) {
    if (state.Value(static_cast<PadControl>(control)) > 0) return true;
  }
  return false;
}

}  // namespace engine
