/*
 * Tells which mouse button caused the event being delivered, by its touch id in the event camera,
 * and gives a component that runs a handler list on hover.
 */
#include "input_ui/widgets/zub_ui_input.h"

#include "engine/ui/event_camera.h"

namespace game {

void ZubUIInput::Describe(Type<ZubUIInput>& type) {
  type.Extends<BaseObject>().Method("SetIsEnabled", &ZubUIInput::SetIsEnabled);
}

bool ZubUIInput::IsRightMouse() { return EventCamera::TouchId() == Pointer::kRightMouse; }
bool ZubUIInput::IsMiddleMouse() { return EventCamera::TouchId() == Pointer::kMiddleMouse; }

void ZubUINavCustomInput::Describe(Type<ZubUINavCustomInput>& type) {
  type.Extends<ZubUIInput>().Field("OnHoverHandle", &ZubUINavCustomInput::OnHoverHandle);
}

void ZubUINavCustomInput::OnHover(bool isOver) {
  // Only entering counts; leaving runs nothing.
  if (isOver) OnHoverHandle.Execute();
}

}  // namespace game
