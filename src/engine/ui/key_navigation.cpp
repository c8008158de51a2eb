/*
 * Turns each new push of the direction axes into one step of hover and selection. Poll starts from
 * the hovered object, else the selected one, and asks its Neighbour for the next. Items add
 * themselves to a shared list while enabled, and both Poll and Neighbour search it. Select moves
 * hover and selection together, so the next push goes on from there.
 */
#include "engine/ui/key_navigation.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

constexpr float kPush = 0.75f;
constexpr float kCone = 0.707f;  // 45 degrees to each side.

PerRun<std::vector<Ref<KeyNavigation>>> enabledItems;
PerRun<Vec2> heldDirection;

// Gives exact unit steps or zero, so Poll can compare directions with ==. Horizontal wins: axes of
// 0.8 and 0.9 give (1, 0).
Vec2 PushedDirection() {
  const float x = Input::RawAxis("Horizontal"), y = Input::RawAxis("Vertical");
  if (std::abs(x) >= kPush) return {std::copysign(1.f, x), 0};
  if (std::abs(y) >= kPush) return {0, std::copysign(1.f, y)};
  return {};
}

Ref<KeyNavigation> EnabledOn(Ref<Object> object) {
  const Ref<KeyNavigation> item = object ? object->Get<KeyNavigation>() : nullptr;
  return item && item->ActiveAndEnabled() ? item : nullptr;
}

}  // namespace

void KeyNavigation::Describe(Type<KeyNavigation>& type) {
  type.Extends<Component>()
      .Field("onUp", &KeyNavigation::onUp)
      .Field("onDown", &KeyNavigation::onDown)
      .Field("onLeft", &KeyNavigation::onLeft)
      .Field("onRight", &KeyNavigation::onRight)
      .Field("startsSelected", &KeyNavigation::startsSelected);
}

void KeyNavigation::Poll() {
  const Vec2 direction = PushedDirection();
  // The direction is stored even when nothing moves, so letting go readies the next push, while
  // holding moves only once.
  if (std::exchange(heldDirection(), direction) == direction || direction == Vec2{}) return;
  Ref<KeyNavigation> from = EnabledOn(EventCamera::Hovered());
  if (!from) from = EnabledOn(EventCamera::Selected());
  if (from) {
    if (const Ref<KeyNavigation> next = from->Neighbour(direction)) next->Select();
    return;
  }
  // With nowhere to start from, the push only selects the first item in enabling order that can be
  // aimed at.
  for (const Ref<KeyNavigation>& item : enabledItems()) {
    if (Picking::AimAt(item->Owner())) return item->Select();
  }
}

Ref<KeyNavigation> KeyNavigation::Neighbour(Vec2 direction) const {
  const Ref<Object> linked =
      direction.x != 0 ? (direction.x > 0 ? onRight : onLeft) : (direction.y > 0 ? onUp : onDown);
  if (const Ref<KeyNavigation> item = EnabledOn(linked)) return item;
  Ref<KeyNavigation> nearest;
  float nearestDistance = 0;
  for (const Ref<KeyNavigation>& item : enabledItems()) {
    const Vec2 way = (item->Owner().Position() - Owner().Position()).xy();
    // The dot product is the cosine of the angle. An item at (100, 50) gives 0.89 for a push right
    // and counts; one at (100, 150) gives 0.55 and does not.
    if (Dot(way.Normalized(), direction) < kCone) continue;
    // At equal distances the item enabled earlier stays.
    if (nearest && way.Length() >= nearestDistance) continue;
    if (!Picking::AimAt(item->Owner())) continue;
    nearest = item;
    nearestDistance = way.Length();
  }
  return nearest;
}

void KeyNavigation::Select() {
  EventCamera::SetHovered(&Owner());
  EventCamera::SetSelected(&Owner());
}

void KeyNavigation::WhenEnabled() {
  enabledItems().push_back(this);
  if (startsSelected && EventCamera::Scheme() != ControlScheme::Touch) Select();
}

void KeyNavigation::WhenDisabled() { std::erase(enabledItems(), this); }

}  // namespace engine
