#include "gameplay/areas/tap_area.h"

#include <utility>

#include "engine/core/frame.h"
#include "engine/ui/event_camera.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/level/level_control.h"
#include "shell/screens/covering_popup.h"
#include "shell/zub.h"

namespace game {

void TapArea::Describe(Type<TapArea>& type) {
  type.Extends<ZubUIInput>()
      .Field("minMoveDistance", &TapArea::minMoveDistance)
      .Field("area", &TapArea::area);
}

// Long enough to cover an arrival, short enough that a forgotten click does not surprise.
constexpr float kHoldSeconds = 2;

void TapArea::OnPress(bool isPressed) {
  if (isPressed) NotePress();
}

void TapArea::OnClick() {
  if (Zub::IsBagShow()) Zub::ShowBag(false);
  if (Zub::IsRightAndMiddleMouseTouch()) return;
  if (!Zub::ControlEnable()) return KeepClick(&Owner(), area);
  Act(area, EventCamera::LastPosition());
}

void TapArea::NotePress() { pressedWhileClosing() = CoveringPopUp::IsClosing(); }

void TapArea::KeepClick(Ref<Object> by, Ref<ControlArea> area) {
  const Ref<LevelControl> level = LevelControl::instance();
  const bool soon =
      (level && level->HeroArriving()) || (pressedWhileClosing() && CoveringPopUp::IsClosing());
  if (soon) held() = {by, area, EventCamera::LastPosition(), Time::Now()};
}

void TapArea::Update() {
  if (!held().by) return;
  // A click kept too long is dropped, not made where the emptied record points.
  if (Time::Now() > held().time + kHoldSeconds) return void(held() = {});
  if (!Zub::ControlEnable()) return;
  const HeldClick click = std::exchange(held(), {});
  Act(click.area, click.at);
}

void TapArea::Act(const Ref<ControlArea>& area, Vec2 screenPos) {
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
