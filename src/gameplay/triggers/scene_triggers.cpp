/*
 * Triggers that give a turn its effect on the scene: showing objects, enabling components,
 * changing draw order, running handlers or turning other triggers. Each turn handler calls the
 * base one first and then applies its own effect. Several pass turns on through
 * ZubTool::TurnTriggers, so they can be chained, for instance a start trigger into a wait into a
 * group.
 */
#include "gameplay/triggers/scene_triggers.h"

#include "data/player/user_data.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "shell/util/zub_tool.h"

namespace game {

void ActiveTrigger::Describe(Type<ActiveTrigger>& type) {
  type.Extends<TriggerObject>()
      .Field("turnOffAtStart", &ActiveTrigger::turnOffAtStart)
      .Field("show", &ActiveTrigger::show)
      .Field("target", &ActiveTrigger::target)
      .Method("SetShow", &ActiveTrigger::SetShow);
}

void ActiveTrigger::OnCreate() {
  TriggerObject::OnCreate();
  // Set ahead of the turn-off below, so that it already runs with multiTurnOff on.
  multiTurnOn = multiTurnOff = true;
  if (turnOffAtStart) TurnOff();
}

void ActiveTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  SetShow(true);
}

void ActiveTrigger::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  SetShow(false);
}

void ActiveTrigger::SetShow(bool isShow) {
  if (!target) target = &Owner();
  // Equality covers both modes: with show on, true gives active and false inactive; with show off,
  // true == false gives inactive and false == false gives active.
  target->SetActive(isShow == show);
}

void EnableTrigger::Describe(Type<EnableTrigger>& type) {
  type.Extends<TriggerObject>()
      .Field("scripts", &EnableTrigger::scripts)
      .Field("enable", &EnableTrigger::enable);
}

void EnableTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  for (const Ref<Component>& script : scripts) script->SetEnabled(enable);
}

void EnableTrigger::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  // The earlier state is not remembered: with enable off, a component that was disabled from the
  // beginning is enabled after one turn on and off.
  for (const Ref<Component>& script : scripts) script->SetEnabled(!enable);
}

void ChangeSortingTrigger::Describe(Type<ChangeSortingTrigger>& type) {
  type.Extends<TriggerObject>()
      .Field("targetRender", &ChangeSortingTrigger::targetRender)
      .Field("sortingLayer", &ChangeSortingTrigger::sortingLayer)
      .Field("overrideOrder", &ChangeSortingTrigger::overrideOrder)
      .Field("sortingOrder", &ChangeSortingTrigger::sortingOrder);
}

void ChangeSortingTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  if (!targetRender) return;
  if (!sortingLayer.empty()) targetRender->sortingLayer = SortingLayer::Named(sortingLayer);
  // Any number, 0 included, can be a wanted order, so a separate flag says whether to apply it.
  // Layer and order can each be changed alone.
  if (overrideOrder) targetRender->order = sortingOrder;
}

void TriggerByGameId::Describe(Type<TriggerByGameId>& type) {
  type.Extends<TriggerObject>()
      .Field("gameId", &TriggerByGameId::gameId)
      .Field("beforeHandles", &TriggerByGameId::beforeHandles)
      .Field("afterHandles", &TriggerByGameId::afterHandles);
}

// The condition is read at each turn-on, so one trigger can run its before list now and its after
// list later. Subclasses change only the test, through IsAfter.
void TriggerByGameId::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  (IsAfter() ? afterHandles : beforeHandles).Execute();
}

bool TriggerByGameId::IsAfter() const { return UserData::GameIsUnLock(gameId); }

void TriggerByPropResource::Describe(Type<TriggerByPropResource>& type) {
  type.Extends<TriggerByGameId>().Field("propId", &TriggerByPropResource::propId);
}

bool TriggerByPropResource::IsAfter() const {
  // The flag keeps the answer true when the prop is no longer held.
  return UserData::HasProp(propId) || TriggerByGameId::IsAfter();
}

void TriggerByTriggers::Describe(Type<TriggerByTriggers>& type) {
  type.Extends<TriggerObject>()
      .Field("conditions", &TriggerByTriggers::conditions)
      .Field("triggers", &TriggerByTriggers::triggers);
}

void TriggerByTriggers::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  // Looked at only at this moment; a condition that turns off later does not start the triggers.
  // An empty list of conditions lets the turn through.
  for (const Ref<TriggerObject>& condition : conditions) {
    if (condition->IsTurnOn()) return;
  }
  ZubTool::TurnTriggers(triggers, true);
}

void PlayTriggers::Describe(Type<PlayTriggers>& type) {
  type.Extends<TriggerObject>()
      .Field("triggers", &PlayTriggers::triggers)
      .Field("reverse", &PlayTriggers::reverse);
}

void PlayTriggers::OnCreate() {
  TriggerObject::OnCreate();
  multiTurnOn = multiTurnOff = true;
}

void PlayTriggers::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  ZubTool::TurnTriggers(triggers, !reverse);
}

void PlayTriggers::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  ZubTool::TurnTriggers(triggers, reverse);
}

void WaitTrigger::Describe(Type<WaitTrigger>& type) {
  type.Extends<TriggerObject>()
      .Field("delay", &WaitTrigger::delay)
      .Field("randomWait", &WaitTrigger::randomWait)
      .Field("delayMin", &WaitTrigger::delayMin)
      .Field("delayMax", &WaitTrigger::delayMax)
      .Field("triggers", &WaitTrigger::triggers)
      .Method("DoTrigger", &WaitTrigger::DoTrigger);
}

void WaitTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  // A turn-on that arrives during the wait starts it over: with a delay of 1, turns at 0 and 0.6
  // fire once, at 1.6.
  CancelTimer("DoTrigger");
  StartTimer("DoTrigger", randomWait ? Random::Shared().Range(delayMin, delayMax) : delay);
}

void WaitTrigger::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  // Stops only a wait still running; triggers already turned on by DoTrigger stay as they are.
  CancelTimer("DoTrigger");
}

void WaitTrigger::DoTrigger() { ZubTool::TurnTriggers(triggers, true); }

void TriggerOnStart::Describe(Type<TriggerOnStart>& type) {
  type.Extends<BaseObject>().Field("triggers", &TriggerOnStart::triggers);
}

// Done in OnStart rather than OnCreate, where triggers such as PlayTriggers still set their own
// flags.
void TriggerOnStart::OnStart() { ZubTool::TurnTriggers(triggers, true); }

}  // namespace game
