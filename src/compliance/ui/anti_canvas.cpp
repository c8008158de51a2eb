/*
 * Fits the kit's canvas to the screen, holds the input focus while a kit window is up, and
 * re-anchors elements by orientation. The focus part polls AntiGUIControl for the current window
 * in LateUpdate and compares the answer with holding_, so taking and giving back the focus need no
 * window events. Its input hooks ask for the window again on each call and stand back while text
 * is being typed.
 */
#include "compliance/ui/anti_canvas.h"

#include <algorithm>

#include "compliance/anti_addiction_system.h"
#include "compliance/ui/anti_gui_control.h"
#include "compliance/ui/anti_window.h"
#include "engine/platform/window.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/form.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "input_ui/navigation.h"

namespace game {

namespace {

constexpr float kStickScrollSpeed = 900;  // Design pixels a second.

// A selected field that is not focused does not count, so pad and keys still work the window then.
bool IsTyping() {
  const Ref<Object> selected = EventCamera::Selected();
  const Ref<InputField> field = selected ? selected->Get<InputField>() : nullptr;
  return field && field->IsFocused();
}

// None while the cursor is anywhere else.
Ref<ZubUINavigationItemExt> HoverInWindow() {
  // Also none when no window is up, so callers can use the result as their only test.
  const auto window = AntiGUIControl::CurrentWindow();
  const auto item = ZubNavigationControl::GetHoverItem<ZubUINavigationItemExt>();
  return window && item && item->Owner().IsInside(window->Owner()) ? item : nullptr;
}

}  // namespace

void AntiCanvas::Describe(Type<AntiCanvas>& type) {
  type.Extends<Component>()
      .Field("windowLayer", &AntiCanvas::windowLayer)
      .Field("topLayer", &AntiCanvas::topLayer);
}

// Long over short side, so turning the device changes nothing: 1920 by 1080 gives 1.78 and is not
// long, 2400 by 1080 gives 2.22 and is.
bool AntiCanvas::IsLongScreen() {
  const Vec2 size = Screen::Size();
  return std::max(size.x, size.y) / std::min(size.x, size.y) > 1.86f;
}

void AntiCanvas::Adjust(const AntiData& data) {
  CanvasScaler& scaler = *Get<CanvasScaler>();
  scaler.referenceResolution = {data.devWidth, data.devHeight};
  // The two flags are compared with each other: landscape on a long screen and portrait on an
  // ordinary one both give 1, the other two pairs give 0.
  scaler.match = data.isLandscape == IsLongScreen() ? 1 : 0;
}

void AntiCanvasFocus::LateUpdate() {
  const Ref<AntiWindow> window = AntiGUIControl::CurrentWindow();
  if (!window) {
    // Passes just once after the last window has gone; in later frames holding_ is already false
    // and the game's focus is left alone.
    if (!std::exchange(holding_, false)) return;
    FocusManager::ExitFocus(this);
    // The remembered item may have been hidden while the window was up, so it is hovered again
    // only if still active.
    if (ZubNavigationItem::IsActive(gameHover_)) gameHover_->Hover();
    return;
  }
  holding_ = true;
  // The game may open a page or a window of its own underneath at any time.
  if (!FocusManager::IsCurrentFocus(this)) {
    FocusManager::ExitFocus(this);
    FocusManager::EnterFocus(this);
  }
  const Ref<ZubNavigationItem> hover = ZubNavigationControl::CurrentHoverItem();
  // Items on this canvas are skipped, so the game's own last item is still known when the window
  // closes.
  if (hover && !hover->Owner().IsInside(Owner())) gameHover_ = hover;
  // A pad has no pointer to find an item with, so it is given one. With other control schemes an
  // empty hover is left as it is.
  if (!HoverInWindow() && EventCamera::Scheme() == ControlScheme::Controller && !IsTyping()) {
    ZubNavigationControl::SetHover(window->Owner().GetInChildren<ZubNavigationItem>());
  }
}

void AntiCanvasFocus::OnControllerPress(ButtonType type) {
  const Ref<AntiWindow> window = AntiGUIControl::CurrentWindow();
  if (!window || IsTyping()) return;
  if (type == ButtonType::back) window->BackScreen();
  // Back works from anywhere, but confirm needs an item inside the window, so it cannot press
  // something of the game's underneath.
  if (type == ButtonType::confirm && HoverInWindow()) HoverInWindow()->OnConfirm();
}

void AntiCanvasFocus::OnAxisPress(bool left, bool right, bool up, bool down) {
  if (HoverInWindow() && !IsTyping()) ZubNavigationControl::Move(left, right, up, down);
}

void AntiCanvasFocus::OnRightStickControllerMove(float, float vAxis) {
  const Ref<AntiWindow> window = AntiGUIControl::CurrentWindow();
  const Ref<ScrollView> view = window ? window->Owner().GetInChildren<ScrollView>() : nullptr;
  // Unscaled time keeps scrolling alive while the game's time stands still. A full tilt of 1 over
  // a sixtieth of a second moves the view by 15 design pixels.
  if (view && vAxis != 0) view->ScrollBy(-vAxis * kStickScrollSpeed * Time::UnscaledDelta());
}

void AntiUIAutoFix::AnchorData::Describe(Type<AnchorData>& type) {
  type.Field("anchorMin", &AnchorData::anchorMin).Field("anchorMax", &AnchorData::anchorMax);
}

void AntiUIAutoFix::Describe(Type<AntiUIAutoFix>& type) {
  type.Extends<Component>()
      .Field("horizontalData", &AntiUIAutoFix::horizontalData)
      .Field("verticalData", &AntiUIAutoFix::verticalData)
      .Field("isHorizontal", &AntiUIAutoFix::isHorizontal);
}

void AntiUIAutoFix::UpdateSize() {
  // Overwrites the value from scene data; the kit's setting decides the orientation.
  isHorizontal = AntiAddictionSystem::Instance()->IsLandscape();
  const AnchorData& data = isHorizontal ? horizontalData : verticalData;
  // A new anchor stretches the element over its frame as soon as it is added; between two points
  // of the same place the element keeps the size it had.
  const Ref<Widget> widget = Get<Widget>();
  const Vec2 size = widget ? widget->size : Vec2();
  Anchor& anchor = *Owner().GetOrAdd<Anchor>();
  if (widget) widget->size = size;
  anchor.pin.reset();
  anchor.min = data.anchorMin;
  anchor.max = data.anchorMax;
  anchor.Apply();
}

}  // namespace game
