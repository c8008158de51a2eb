#include "input_ui/screen_fits.h"

#include <utility>

#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "shell/app/zub_manager.h"
#include "shell/util/zub_tool.h"

namespace game {

void AutoFixUIRoot::Describe(Type<AutoFixUIRoot>& type) {
  type.Extends<Component>()
      .Field("devWidth", &AutoFixUIRoot::devWidth)
      .Field("devHeight", &AutoFixUIRoot::devHeight)
      .Field("refreshRightNow", &AutoFixUIRoot::refreshRightNow)
      .Method("RefreshPos", &AutoFixUIRoot::RefreshPos);
}

void AutoFixUIRoot::WhenStarted() {
  uiroot = Get<UiRoot>();
  RefreshPos();
}

void AutoFixUIRoot::Update() {
  if (std::exchange(refreshRightNow, false)) RefreshPos();
}

void AutoFixUIRoot::RefreshPos() { ZubTool::AdaptiveUIRoot(devWidth, devHeight, uiroot); }

void CanvasAdaption::OnCreate() {
  BaseObject::OnCreate();
  const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
  scaler->referenceResolution = {1920, 1080};
  scaler->match = ZubManager::IsFullDisplay() ? 1 : 0;
}

void WidgetNotchFix::Describe(Type<WidgetNotchFix>& type) {
  type.Extends<BaseObject>()
      .Field("widget", &WidgetNotchFix::widget)
      .Field("offsetLeft", &WidgetNotchFix::offsetLeft)
      .Field("offsetRight", &WidgetNotchFix::offsetRight)
      .Field("offsetBottom", &WidgetNotchFix::offsetBottom)
      .Field("offsetTop", &WidgetNotchFix::offsetTop);
}

void WidgetNotchFix::OnCreate() {
  BaseObject::OnCreate();
  if (!widget) widget = Get<Widget>();
}

void WidgetNotchFix::OnStart() {
  BaseObject::OnStart();
  const Ref<Anchor> anchor = widget ? widget->Get<Anchor>() : nullptr;
  if (!anchor || !ZubManager::IsIPhoneX()) return;
  anchor->left += static_cast<float>(offsetLeft);
  anchor->right += static_cast<float>(offsetRight);
  anchor->bottom += static_cast<float>(offsetBottom);
  anchor->top += static_cast<float>(offsetTop);
  anchor->Apply();
}

}  // namespace game
