#include "gameplay/areas/tap_area.h"

#include <utility>

#include "engine/core/frame.h"
#include "engine/ui/event_camera.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/level/level_control.h"
#include "shell/zub.h"

namespace game {

void TapArea::Describe(Type<TapArea>& type) {
  type.Extends<ZubUIInput>()
      .Field("minMoveDistance", &TapArea::minMoveDistance)
      .Field("area", &TapArea::area);
}

// Long enough to cover an arrival, short enough that a forgotten click does not surprise.
constexpr float kHoldSeconds = 2;

void TapArea::OnClick() {
  if (Zub::IsBagShow()) Zub::ShowBag(false);
  if (Zub::IsRightAndMiddleMouseTouch()) return;
  if (Zub::ControlEnable()) return Act(EventCamera::LastPosition());
  const Ref<LevelControl> level = LevelControl::instance();
  if (level && level->HeroArriving()) held() = {this, EventCamera::LastPosition(), Time::Now()};
}

void TapArea::Update() {
  if (held().by != this) return;
  // A click kept too long is dropped, not made where the emptied record points.
  if (Time::Now() > held().time + kHoldSeconds) return void(held() = {});
  if (!Zub::ControlEnable()) return;
  const Vec2 at = std::exchange(held(), {}).at;
  Act(at);
}

void TapArea::Act(Vec2 screenPos) {
  if (area && area->TakeThingClick()) return;
  MoveTo(screenPos);
}

void TapArea::OnDragStart() {
  if (!Zub::ControlEnable()) return;
  dragBegin = EventCamera::LastPosition();
  // Wiping or rubbing a thing is a drag across it, and uses it as a click would.
  dragUsed = area && area->TakeThingClick();
}

void TapArea::OnDrag(Vec2 /*delta*/) {
  const Vec2 pointer = EventCamera::LastPosition();
  if (dragUsed || !Zub::ControlEnable() || Distance(dragBegin, pointer) <= minMoveDistance) return;
  dragBegin = pointer;
  MoveTo(pointer);
}

void TapArea::MoveTo(Vec2 screenPos) { Zub::MoveToScreenPos(screenPos); }

}  // namespace game
