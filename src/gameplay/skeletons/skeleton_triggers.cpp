/*
 * Turns of a trigger become skeleton animations here, and skeleton events become handler runs. The
 * triggers share one path: a turn handler picks an animation name and passes it, with a completion
 * callback, through the base trigger to AnimationObject, using the controller made on creation.
 * The completion then runs the finish handlers and may turn the trigger off again. The event
 * listener stands apart: it subscribes to a skeleton and runs the handlers listed under the
 * event's name.
 */
#include "gameplay/skeletons/skeleton_triggers.h"

#include "engine/core/random.h"
#include "gameplay/actors/actor.h"

namespace game {

void SKBaseTrigger::Describe(Type<SKBaseTrigger>& type) {
  type.Extends<TriggerObject>()
      .Field("skAnim", &SKBaseTrigger::skAnim)
      .Method("ResetState", &SKBaseTrigger::ResetState);
}

void SKBaseTrigger::OnCreate() {
  TriggerObject::OnCreate();
  if (!skAnim) skAnim = Get<Skeleton>();
  // Without a skeleton no controller is made, so skAnimCtl stays null; teardown and ResetState
  // test for that.
  if (skAnim) skAnimCtl = std::make_unique<SKAnimCtl>(skAnim);
}

void SKBaseTrigger::OnTeardownHandle() {
  TriggerObject::OnTeardownHandle();
  if (skAnimCtl) skAnimCtl->Destroy();
}

// Through the actors' registry, so that triggers and actors play by the same rule.
bool SKBaseTrigger::PlayAnimation(const std::string& name, bool loop, Callback<> complete) {
  return PlayAnimation(skAnimCtl.get(), name, loop, std::move(complete));
}

bool SKBaseTrigger::PlayAnimation(SKAnimCtl* ctl, const std::string& name, bool loop,
                                  Callback<> complete) {
  return AnimationObject::PlayAnimation(ctl, name, loop, std::move(complete));
}

void SKBaseTrigger::UpdateImmediately() { UpdateImmediately(skAnimCtl.get()); }

void SKBaseTrigger::UpdateImmediately(SKAnimCtl* ctl) {
  AnimationObject::UpdateAnimationImmediately(ctl);
}

void SKBaseTrigger::ResetState() {
  DeleteInvokes();
  if (skAnimCtl) skAnimCtl->CleanHandle();
  // The turn-off comes last because it may start an animation with a completion of its own, which
  // a later CleanHandle would drop.
  TurnOff();
}

void SKAnimTrigger::Describe(Type<SKAnimTrigger>& type) {
  type.Extends<SKBaseTrigger>()
      .Field("turnOn", &SKAnimTrigger::turnOn)
      .Field("turnOnLoop", &SKAnimTrigger::turnOnLoop)
      .Field("turnOnImmediately", &SKAnimTrigger::turnOnImmediately)
      .Field("turnOff", &SKAnimTrigger::turnOff)
      .Field("turnOffLoop", &SKAnimTrigger::turnOffLoop)
      .Field("turnOffImmediately", &SKAnimTrigger::turnOffImmediately)
      .Field("autoTurnOff", &SKAnimTrigger::autoTurnOff)
      .Field("skipInGov", &SKAnimTrigger::skipInGov)
      .Field("onHandles", &SKAnimTrigger::onHandles)
      .Field("onFinishHandles", &SKAnimTrigger::onFinishHandles)
      .Field("offHandles", &SKAnimTrigger::offHandles)
      .Field("offFinishHandles", &SKAnimTrigger::offFinishHandles);
}

void SKAnimTrigger::TurnOnHandle() {
  SKBaseTrigger::TurnOnHandle();
  // Runs before the animation is asked for, so these handlers run even when PlayAnimation finds
  // that animation current already; the finish handlers and autoTurnOff do not follow then.
  onHandles.Execute();
  PlayAnimation(turnOn, turnOnLoop, {this, &SKAnimTrigger::PlayComplete});
  if (turnOnImmediately) UpdateImmediately();
}

void SKAnimTrigger::TurnOffHandle() {
  SKBaseTrigger::TurnOffHandle();
  offHandles.Execute();
  PlayAnimation(turnOff, turnOffLoop, {this, &SKAnimTrigger::PlayComplete});
  if (turnOffImmediately) UpdateImmediately();
}

void SKAnimTrigger::PlayComplete() {
  // One callback serves both animations, so the present state, not the animation that ended,
  // decides which finish list runs.
  if (!IsTurnOn()) return offFinishHandles.Execute();
  onFinishHandles.Execute();
  // Leads through TurnOffHandle to the turnOff animation, whose completion comes back here and
  // takes the branch above.
  if (autoTurnOff) TurnOff();
}

void SequenceSKAnimTrigger::Describe(Type<SequenceSKAnimTrigger>& type) {
  type.Extends<SKAnimTrigger>()
      .Field("startIndex", &SequenceSKAnimTrigger::startIndex)
      .Field("turnOnAnims", &SequenceSKAnimTrigger::turnOnAnims)
      .Field("turnOffAnims", &SequenceSKAnimTrigger::turnOffAnims)
      .Field("loopPlay", &SequenceSKAnimTrigger::loopPlay)
      .Method("SetIndex", &SequenceSKAnimTrigger::SetIndex);
}

void SequenceSKAnimTrigger::OnCreate() {
  SKAnimTrigger::OnCreate();
  index = startIndex;
}

void SequenceSKAnimTrigger::TurnOnHandle() {
  // Leaves before the base handler, so an empty list runs no onHandles either.
  if (turnOnAnims.empty()) return;
  const int last = static_cast<int>(turnOnAnims.size()) - 1;
  // With three animations last is 2; an index of 3 becomes 0 with loopPlay and 2 without it.
  if (index > last) index = loopPlay ? 0 : last;
  turnOn = turnOnAnims.at(index);
  // Partners share an index, so a list that is not empty needs an entry for each index played. An
  // empty one leaves turnOff as it was set.
  if (!turnOffAnims.empty()) turnOff = turnOffAnims.at(index);
  SKAnimTrigger::TurnOnHandle();
  // From here Index() tells the next animation, not the one playing, and may stand one past the
  // end until the next turn-on.
  ++index;
}

void RandomAnimTrigger::Describe(Type<RandomAnimTrigger>& type) {
  type.Extends<SKBaseTrigger>()
      .Field("animations", &RandomAnimTrigger::animations)
      .Field("isLoop", &RandomAnimTrigger::isLoop)
      .Field("onHandles", &RandomAnimTrigger::onHandles)
      .Field("onFinishHandles", &RandomAnimTrigger::onFinishHandles);
}

void RandomAnimTrigger::TurnOnHandle() {
  SKBaseTrigger::TurnOnHandle();
  onHandles.Execute();
  // Drawn anew at each turn-on, so the same animation can come up twice in a row.
  const int pick = Random::Shared().Range(0, static_cast<int>(animations.size()));
  PlayAnimation(animations.at(pick), isLoop, {this, &RandomAnimTrigger::PlayComplete});
}

void SkEventParam::Describe(Type<SkEventParam>& type) {
  type.Field("eventName", &SkEventParam::eventName).Field("handles", &SkEventParam::handles);
}

void TriggerBySkeletonEvent::Describe(Type<TriggerBySkeletonEvent>& type) {
  type.Extends<BaseObject>()
      .Field("skAnim", &TriggerBySkeletonEvent::skAnim)
      .Field("events", &TriggerBySkeletonEvent::events);
}

void TriggerBySkeletonEvent::OnCreate() {
  if (!skAnim) skAnim = Get<Skeleton>();
}

void TriggerBySkeletonEvent::OnActivateHandle() {
  // The first activation is left to OnStart, which subscribes by itself; subscribing here as well
  // would handle each event twice.
  if (isStarted) AddEvent();
}

void TriggerBySkeletonEvent::OnDeactivateHandle() {
  if (skAnim) skAnim->onEvent.RemoveAll(this);
}

void TriggerBySkeletonEvent::AddEvent() {
  skAnim->onEvent.Add(this, &TriggerBySkeletonEvent::HandleEvent);
}

void TriggerBySkeletonEvent::HandleEvent(const TrackEntry&, const std::string& event) {
  // Does not stop at a match: entries that share an event name all run, in list order.
  for (SkEventParam& param : events) {
    if (param.eventName == event) param.handles.Execute();
  }
}

}  // namespace game
