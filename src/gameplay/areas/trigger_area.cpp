/*
 * Reduces the hero's physics contacts to single enter and exit calls with stays between them. The
 * isTriggerIn flag holds the state, and subclasses react by overriding the three hooks.
 */
#include "gameplay/areas/trigger_area.h"

#include "engine/physics/collider.h"

namespace game {

void BaseTriggerArea::Describe(Type<BaseTriggerArea>& type) {
  type.Extends<BaseSceneObject>().Method("SetValid", &BaseTriggerArea::SetValid);
}

bool BaseTriggerArea::CheckValid(const Collider& collider) {
  return collider.Owner().Tag() == "Hero";
}

void BaseTriggerArea::OnTriggerEnter(Collider& other) {
  if (isTriggerIn || !CheckValid(other)) return;
  // Set before the hook, so handlers already see the hero as inside; a further enter while it is
  // set is ignored.
  isTriggerIn = true;
  OnEnterTrigger();
}

void BaseTriggerArea::OnTriggerStay(Collider& other) {
  // An area switched back on around the hero hears no enter, and would wait for him to leave.
  if (!isTriggerIn && ActiveAndEnabled()) OnTriggerEnter(other);
  // A stay that had to stand in for the enter runs both hooks in the same call, enter first.
  if (CheckValid(other)) OnStayTrigger();
}

void BaseTriggerArea::OnTriggerExit(Collider& other) {
  if (!isTriggerIn || !CheckValid(other)) return;
  // Cleared before the hook, so an override that asks IsTriggerIn is told the hero has left.
  isTriggerIn = false;
  OnExitTrigger();
}

void BaseTriggerArea::SetValid(bool valid) {
  // Both flags change before the object does, so code run by the switch sees the new state.
  isValid = valid;
  if (!valid) isTriggerIn = false;
  Owner().SetActive(valid);
}

void TriggerArea::Describe(Type<TriggerArea>& type) {
  type.Extends<BaseTriggerArea>()
      .Field("enterTriggers", &TriggerArea::enterTriggers)
      .Field("exitTriggers", &TriggerArea::exitTriggers)
      .Field("stayTriggers", &TriggerArea::stayTriggers);
}

void TriggerAreaExtra::Describe(Type<TriggerAreaExtra>& type) {
  type.Extends<BaseTriggerArea>()
      .Field("enterHandles", &TriggerAreaExtra::enterHandles)
      .Field("exitHandles", &TriggerAreaExtra::exitHandles)
      .Field("stayHandles", &TriggerAreaExtra::stayHandles);
}

}  // namespace game
