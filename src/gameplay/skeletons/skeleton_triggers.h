// Triggers that play a skeleton's animations, and handlers that a skeleton's events run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "shell/base/trigger_object.h"

namespace game {

class SKBaseTrigger : public TriggerObject {
 public:
  static void Describe(Type<SKBaseTrigger>& type);

  // An animation that is current already is not played, and its `complete` never runs.
  bool PlayAnimation(const std::string& name, bool loop, Callback<> complete = {});
  static bool PlayAnimation(SKAnimCtl* ctl, const std::string& name, bool loop,
                            Callback<> complete = {});
  void UpdateImmediately();
  static void UpdateImmediately(SKAnimCtl* ctl);
  // Forgets delayed turns and the pending completion, then turns off.
  void ResetState();

  Ref<Skeleton> skAnim;  // None is the one on its own object.
  std::unique_ptr<SKAnimCtl> skAnimCtl;

 protected:
  void OnCreate() override;
  void OnTeardownHandle() override;
};

class SKAnimTrigger : public SKBaseTrigger {
 public:
  static void Describe(Type<SKAnimTrigger>& type);

  bool CanTurnOn() const override { return skAnim && SKBaseTrigger::CanTurnOn(); }
  bool CanTurnOff() const override { return skAnim && SKBaseTrigger::CanTurnOff(); }
  void PlayComplete();

  AnimationName turnOn;
  bool turnOnLoop = false;
  bool turnOnImmediately = false;
  AnimationName turnOff;
  bool turnOffLoop = false;
  bool turnOffImmediately = false;
  bool autoTurnOff = false;
  bool skipInGov = false;  // A mark in scene data only.
  HandlerList onHandles, onFinishHandles, offHandles, offFinishHandles;

 protected:
  void TurnOnHandle() override;
  void TurnOffHandle() override;
};

// Each turn-on plays the next of its animations, and the turn-off after it that one's partner.
class SequenceSKAnimTrigger : public SKAnimTrigger {
 public:
  static void Describe(Type<SequenceSKAnimTrigger>& type);

  int Index() const { return index; }
  void SetIndex(int value) { index = value; }

  int startIndex = 0;
  std::vector<AnimationName> turnOnAnims, turnOffAnims;
  bool loopPlay = true;  // Off stays on the last.

 protected:
  void OnCreate() override;
  void TurnOnHandle() override;

 private:
  int index = 0;
};

class RandomAnimTrigger : public SKBaseTrigger {
 public:
  static void Describe(Type<RandomAnimTrigger>& type);

  void PlayComplete() { onFinishHandles.Execute(); }

  std::vector<AnimationName> animations;
  bool isLoop = false;
  HandlerList onHandles, onFinishHandles;

 protected:
  void TurnOnHandle() override;
};

struct SkEventParam {
  static void Describe(Type<SkEventParam>& type);

  std::string eventName;
  HandlerList handles;
};

class TriggerBySkeletonEvent : public BaseObject {
 public:
  static void Describe(Type<TriggerBySkeletonEvent>& type);

  void AddEvent();
  void HandleEvent(const TrackEntry& entry, const std::string& event);

  Ref<Skeleton> skAnim;  // None is the one on its own object.
  std::vector<SkEventParam> events;

 protected:
  void OnCreate() override;
  void OnStart() override { AddEvent(); }
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

}  // namespace game
