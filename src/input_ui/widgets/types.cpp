/*
 * Hands the widget classes to a type registry in a single call. Each is passed as a template
 * argument, so its header has to be included here. Abstract-looking bases such as `ZubUIInput` and
 * `ZubDragInput` are added as types of their own, next to the classes that extend them.
 */
#include "input_ui/widgets/types.h"

#include "input_ui/alert_window.h"
#include "input_ui/controls_manager.h"
#include "input_ui/dark_modal.h"
#include "input_ui/dark_switch_effect.h"
#include "input_ui/finger_input.h"
#include "input_ui/key_tips/key_tip_ui.h"
#include "input_ui/key_tips/pad_icons.h"
#include "input_ui/navigation.h"
#include "input_ui/screen_fits.h"
#include "input_ui/widgets/button_effect.h"
#include "input_ui/widgets/click_area.h"
#include "input_ui/widgets/drag_input.h"
#include "input_ui/widgets/draw_line.h"
#include "input_ui/widgets/progress_bar.h"
#include "input_ui/widgets/touch_effect.h"
#include "input_ui/widgets/zub_button.h"
#include "input_ui/widgets/zub_ui_button.h"

namespace game {

// A new widget needs its include above and a line here. The list does not put bases first:
// `ClickArea` comes before `ZubUIInput`, which it extends, and `ZubDragAndDrop` before
// `ZubDragInput`.
void RegisterGameWidgets(TypeRegistry& types) {
  types.Add<AlertWindow>();
  types.Add<AutoFixUIRoot>();
  types.Add<BaseZubUIButton>();
  types.Add<ButtonEffect>();
  types.Add<CanvasAdaption>();
  types.Add<ClickArea>();
  types.Add<ClickAreaDeviceInputCtrl>();
  types.Add<ControlsManager>();
  types.Add<DrawLine>();
  types.Add<DarkModal>();
  types.Add<DarkSwithEffect>();
  types.Add<FakeMouse>();
  types.Add<GamepadIcon>();
  types.Add<KeyPadUIIcon>();
  types.Add<KeyTipItem>();
  types.Add<KeyTipUI>();
  types.Add<ShowKeyPadIcon>();
  types.Add<TouchEffect>();
  types.Add<TouchEffectObject>();
  types.Add<UIControllerIcon>();
  types.Add<WidgetNotchFix>();
  types.Add<ZubButton>();
  types.Add<ZubCircle>();
  types.Add<ZubDragAndDrop>();
  types.Add<ZubDragArea>();
  types.Add<ZubDragAround>();
  types.Add<ZubDragInput>();
  types.Add<ZubFinger>();
  types.Add<ZubInput>();
  types.Add<ZubNavigationItem>();
  types.Add<ZubUIAdvanceButton>();
  types.Add<ZubUIButton>();
  types.Add<ZubUIInput>();
  types.Add<ZubUINavCustomInput>();
  types.Add<ZubUINavigationItemExt>();
  types.Add<ZubUIProgressBar>();
  types.Add<ZubUISlider>();
}

}  // namespace game
