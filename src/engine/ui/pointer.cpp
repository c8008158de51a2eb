/*
 * Names the trigger's handler lists for scene data and runs them for the primary button.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/event_camera.h"

namespace engine {

void EventTrigger::Describe(Type<EventTrigger>& type) {
  type.Extends<Component>()
      .Field("onClick", &EventTrigger::onClick)
      .Field("onHoverIn", &EventTrigger::onHoverIn)
      .Field("onHoverOut", &EventTrigger::onHoverOut)
      .Field("onPress", &EventTrigger::onPress)
      .Field("onRelease", &EventTrigger::onRelease)
      .Field("onDragStart", &EventTrigger::onDragStart)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onDragEnd", &EventTrigger::onDragEnd);
}

// The one gate for all the lists, so hovering and dragging depend on the button just as clicks do.
void EventTrigger::Run(HandlerList& handlers) {
  if (EventCamera::IsPrimary()) handlers.Execute();
}

}  // namespace engine
