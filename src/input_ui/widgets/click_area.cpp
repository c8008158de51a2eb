#include "input_ui/widgets/click_area.h"

namespace game {

void ClickArea::Describe(Type<ClickArea>& type) {
  type.Extends<ZubUIInput>()
      .Field("clickHandles", &ClickArea::clickHandles)
      .Field("pressHandles", &ClickArea::pressHandles)
      .Field("releaseHandles", &ClickArea::releaseHandles)
      .Field("hoverInHandles", &ClickArea::hoverInHandles)
      .Field("hoverOutHandles", &ClickArea::hoverOutHandles);
}

void ClickArea::Run(HandlerList& handlers) {
  if (!IsRightMouse() && !IsMiddleMouse()) handlers.Execute();
}

void ClickAreaDeviceInputCtrl::Describe(Type<ClickAreaDeviceInputCtrl>& type) {
  type.Extends<BaseSceneObject>()
      .Field("targetButton", &ClickAreaDeviceInputCtrl::targetButton)
      .Method("HandleClickArea", &ClickAreaDeviceInputCtrl::HandleClickArea);
}

void ClickAreaDeviceInputCtrl::OnCreate() {
  BaseSceneObject::OnCreate();
  m_ClickArea = Get<ClickArea>();
}

void ClickAreaDeviceInputCtrl::OnActivateHandle() {
  BaseSceneObject::OnActivateHandle();
  EnterFocus();
}

void ClickAreaDeviceInputCtrl::OnDeactivateHandle() {
  BaseSceneObject::OnDeactivateHandle();
  ExitFocus();
}

void ClickAreaDeviceInputCtrl::OnButtonHandle(ButtonType type) {
  BaseSceneObject::OnButtonHandle(type);
  if (type == targetButton) HandleClickArea();
}

void ClickAreaDeviceInputCtrl::HandleClickArea() {
  if (m_ClickArea && Enabled()) m_ClickArea->clickHandles.Execute();
}

}  // namespace game
