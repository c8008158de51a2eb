#include "shell/base/trigger_object.h"

#include "shell/util/zub_tool.h"

namespace game {

void TriggerObject::Describe(Type<TriggerObject>& type) {
  type.Extends<ZubObject>()
      .Field("turnOnDelay", &TriggerObject::turnOnDelay)
      .Field("turnOffDelay", &TriggerObject::turnOffDelay)
      .Field("multiTurnOn", &TriggerObject::multiTurnOn)
      .Field("multiTurnOff", &TriggerObject::multiTurnOff)
      .Method("TurnOn", &TriggerObject::TurnOn)
      .Method("TurnOff", &TriggerObject::TurnOff)
      .Method("Flip", &TriggerObject::Flip)
      .Method("DeleteInvokes", &TriggerObject::DeleteInvokes)
      .Method("TurnOnHandle", &TriggerObject::TurnOnHandle)
      .Method("TurnOffHandle", &TriggerObject::TurnOffHandle);
}

void TriggerObject::Turn(bool on) {
  if (!(on ? CanTurnOn() : CanTurnOff())) return;
  on ? ReadyTurnOn() : ReadyTurnOff();
  isTurnOn = on;
  DeleteInvokes();
  if (const float delay = on ? TurnOnDelay() : TurnOffDelay(); delay > 0) {
    StartTimer(on ? "TurnOnHandle" : "TurnOffHandle", delay);
  } else {
    on ? TurnOnHandle() : TurnOffHandle();
  }
}

void TriggerObject::Flip() { isTurnOn ? TurnOff() : TurnOn(); }

void TriggerObject::DeleteInvokes() {
  CancelTimer("TurnOnHandle");
  CancelTimer("TurnOffHandle");
}

void ZubTool::TurnTriggers(const std::vector<Ref<TriggerObject>>& triggers, bool on) {
  for (const Ref<TriggerObject>& trigger : triggers) {
    if (trigger) on ? trigger->TurnOn() : trigger->TurnOff();
  }
}

void TriggerObjects::Describe(Type<TriggerObjects>& type) {
  type.Field("triggers", &TriggerObjects::triggers).Field("isOn", &TriggerObjects::isOn);
}

void TriggerObjects::Excute() const { ZubTool::TurnTriggers(triggers, isOn); }

void ZubMessage::Describe(Type<ZubMessage>& type) {
  type.Extends<TriggerObject>().Field("handles", &ZubMessage::handles);
}

void ZubMessage::OnCreate() {
  TriggerObject::OnCreate();
  multiTurnOn = multiTurnOff = true;
}

void ZubMessage::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  handles.Execute();
}

}  // namespace game
