/*
 * Turns taps and drags into walking targets, all of them sent through MoveTo and none while
 * control is disabled.
 */
#include "gameplay/areas/tap_area.h"

#include "engine/ui/event_camera.h"
#include "shell/zub.h"

namespace game {

void TapArea::Describe(Type<TapArea>& type) {
  type.Extends<ZubUIInput>()
      .Field("minMoveDistance", &TapArea::minMoveDistance)
      .Field("dragBegin", &TapArea::dragBegin);
}

void TapArea::OnClick() {
  // Stands outside the control check, so a tap closes the bag even when the hero may not walk.
  if (Zub::IsBagShow()) Zub::ShowBag(false);
  if (Zub::ControlEnable() && !Zub::IsRightAndMiddleMouseTouch())
    MoveTo(EventCamera::LastPosition());
}

void TapArea::OnDragStart() {
  if (Zub::ControlEnable()) dragBegin = EventCamera::LastPosition();
}

void TapArea::OnDrag(Vec2 /*delta*/) {
  const Vec2 pointer = EventCamera::LastPosition();
  // The distance counts from the last target, not from the start of the drag. With a minimum of 5,
  // a drag from x 100 gives a target at 106 and the next only beyond 111.
  if (!Zub::ControlEnable() || Distance(dragBegin, pointer) <= minMoveDistance) return;
  dragBegin = pointer;
  MoveTo(pointer);
}

void TapArea::MoveTo(Vec2 screenPos) { Zub::MoveToScreenPos(screenPos); }

}  // namespace game
