/*
 * Decides when an area's bubble opens and what a tap, a click or confirm then does. Entering,
 * leaving, a change of focus and AllowShowHint lead to UpdateHintState, which turns the present
 * state into one ShowHint call. Areas the hero stands in share the activeAreas list, so an area
 * must be recorded there before its hint state is worked out. ObjectControl shows the bubble under
 * the area's owner and gets DoTrigger as its tap callback.
 */
#include "gameplay/areas/control_area.h"

#include <algorithm>

#include "engine/ui/event_camera.h"
#include "gameplay/level/object_control.h"
#include "input_ui/config.h"
#include "shell/zub.h"

namespace game {

void ControlArea::Describe(Type<ControlArea>& type) {
  type.Extends<TriggerAreaExtra>()
      .Field("hintAnchor", &ControlArea::hintAnchor)
      .Field("hintType", &ControlArea::hintType)
      .Field("hintPriority", &ControlArea::hintPriority)
      .Field("finishHandles", &ControlArea::finishHandles)
      .Field("allowShowHint", &ControlArea::allowShowHint)
      .Method("DoTrigger", &ControlArea::DoTrigger)
      .Method("ShowHint", &ControlArea::ShowHint)
      .Method("AllowShowHint", &ControlArea::AllowShowHint)
      .Method("DisAllowShowHint", &ControlArea::DisAllowShowHint)
      .Method("ShowDialog", &ControlArea::ShowDialog)
      .Method("CloseDialog", &ControlArea::CloseDialog);
}

void ControlArea::OnActivateHandle() {
  FocusManager::On_FocusChangeHandle().Add(this, &ControlArea::OnFocusChangeHandle);
  EnterFocus();
}

// The base clears the trigger flag first, and the listener goes before ExitFocus, so a focus
// change raised by leaving cannot open the bubble again.
void ControlArea::OnDeactivateHandle() {
  TriggerAreaExtra::OnDeactivateHandle();
  FocusManager::On_FocusChangeHandle().RemoveAll(this);
  UnRecordActiveArea(this);
  ExitFocus();
  ShowHint(false);
}

void ControlArea::OnEnterTrigger() {
  TriggerAreaExtra::OnEnterTrigger();
  if (IsTriggerIn()) RecordActiveArea(this);  // The handlers may have switched the area off.
  UpdateHintState();
}

void ControlArea::OnExitTrigger() {
  TriggerAreaExtra::OnExitTrigger();
  UnRecordActiveArea(this);
  UpdateHintState();
}

// A duplicate is refused and new areas go to the back, so the list keeps the order of entry that
// settles ties in IsActiveArea.
void ControlArea::RecordActiveArea(Ref<ControlArea> area) {
  auto& areas = activeAreas();
  if (std::find(areas.begin(), areas.end(), area) == areas.end()) areas.push_back(area);
}

bool ControlArea::IsActiveArea(Ref<ControlArea> area) {
  if (area->hintPriority == 0) return true;
  const auto& areas = activeAreas();
  // max_element returns the first of equal elements: with priorities 2, 5 and 5 in order of entry,
  // the second area wins. An empty list gives end, and the answer is false.
  const auto top = std::max_element(areas.begin(), areas.end(), [](const auto& a, const auto& b) {
    return a->hintPriority < b->hintPriority;
  });
  return top != areas.end() && *top == area;
}

void ControlArea::UpdateHintState() {
  if (hintType == HintType::none) return;
  ShowHint(IsTriggerIn() && FocusManager::IsInActiveFocus(this) && IsActiveArea(this));
}

void ControlArea::ShowHint(bool show) {
  const Ref<ObjectControl> control = ObjectControl::instance();
  if (!control) return;
  // Closing comes before the checks below, so it also works on an area that is invalid or not
  // allowed to show.
  if (!show) return control->CloseHintDialog(&Owner());
  if (!allowShowHint || !IsValid()) return;
  HintOpenParam param;
  param.openPos = (hintAnchor ? *hintAnchor : Owner()).Position();
  param.hintType = hintType;
  param.clickHandle = {this, &ControlArea::DoTrigger};
  control->ShowHintDialog(&Owner(), param);
}

void ControlArea::AllowShowHint() {
  // The flag goes up first, because ShowHint refuses to open while it is down.
  allowShowHint = true;
  UpdateHintState();
}

void ControlArea::CloseDialog() {
  ShowHint(false);
  allowShowHint = false;
}

void ControlArea::OnButtonHandle(ButtonType type) {
  if (type == ButtonType::confirm && !Zub::IsBagShow() && IsTriggerIn()) DoTrigger();
}

void ControlArea::OnClick() {
  if (Zub::IsRightAndMiddleMouseTouch() || !Zub::ControlEnable()) return;
  // With needHeroIn off the handlers run at once, wherever the hero stands.
  if (needHeroIn) {
    Zub::MoveToScreenPos(EventCamera::LastPosition());
  } else {
    DoTrigger();
  }
}

void ControlAreaDeviceInputCtrl::Describe(Type<ControlAreaDeviceInputCtrl>& type) {
  type.Extends<Component>()
      .Field("m_Enable", &ControlAreaDeviceInputCtrl::m_Enable)
      .Field("m_DeviceConnectedOnly", &ControlAreaDeviceInputCtrl::m_DeviceConnectedOnly)
      .Field("m_controlArea", &ControlAreaDeviceInputCtrl::m_controlArea);
}

void ControlAreaDeviceInputCtrl::Update() {
  if (!m_controlArea) return;
  // With m_DeviceConnectedOnly off, m_Enable alone decides.
  m_controlArea->Owner().SetActive(m_Enable &&
                                   (!m_DeviceConnectedOnly || Config::IsDeviceAttached()));
}

}  // namespace game
