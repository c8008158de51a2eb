/*
 * Enters the interface's component classes in the type registry, in alphabetical order.
 */
#include "engine/ui/types.h"

#include "engine/ui/controls.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/form.h"
#include "engine/ui/key_navigation.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace engine {

// A derived type can come before its base, as `CanvasScaler` does before `UiRoot`, so registration
// must not count on the base being there already. `EventListener` is not in the list: code
// attaches it through `EventListener::Of`.
void RegisterUi(TypeRegistry& types) {
  types.Add<Anchor>();
  types.Add<Button>();
  types.Add<ButtonScale>();
  types.Add<CanvasScaler>();
  types.Add<ColorBox>();
  types.Add<DragItem>();
  types.Add<Dropdown>();
  types.Add<EventCamera>();
  types.Add<EventTrigger>();
  types.Add<Graphic>();
  types.Add<Grid>();
  types.Add<InputField>();
  types.Add<KeyNavigation>();
  types.Add<Label>();
  types.Add<Panel>();
  types.Add<PointerBlocker>();
  types.Add<ScrollView>();
  types.Add<Slider>();
  types.Add<Table>();
  types.Add<Toggle>();
  types.Add<UiRoot>();
  types.Add<Widget>();
  types.Add<WidgetGroup>();
}

}  // namespace engine
