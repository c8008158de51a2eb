// A room's reaction to a flag: played in full the first time, and only restored ever after.
#pragma once

#include <vector>

#include "data/player/player_ids.h"
#include "engine/audio/audio_source.h"
#include "shell/base/trigger_object.h"
#include "shell/ids.h"

namespace game {

// Watches one flag and decides when to react; what the reaction is comes from a subclass's
// PlayAnimation, which does nothing here.
class BaseAnimControl : public BaseObject {
 public:
  static void Describe(Type<BaseAnimControl>& type);

  void CheckPlay();
  // CheckPlay starts this as a timer by its name, so a rename has to be made there too.
  void DelayPlayFirstAnimation() { PlayAnimation(true); }
  static bool IsUnlock(GameId id);

  GameId gameId{};
  AnimationId animId{};  // Remembers that the reaction has been seen.
  // Zero or less plays the first time without a timer.
  float delayPlayAnim = 0;

 protected:
  virtual void PlayAnimation(bool firstTime) {}

  void OnStart() override { CheckPlay(); }
  void OnActivateHandle() override;

 private:
  void OnUnlockGame(GameId id);
};

class AnimTrigger : public TriggerObject {
 public:
  static void Describe(Type<AnimTrigger>& type);

  // AnimationControll overwrites this before each turn-on, so a value set by hand does not last.
  bool isFirstTime = false;
};

class AnimationControll : public BaseAnimControl {
 public:
  static void Describe(Type<AnimationControll>& type);

  // Turned on in list order; empty entries are skipped.
  std::vector<Ref<AnimTrigger>> triggers;
  AudioClip unlockAudio;

 protected:
  void PlayAnimation(bool firstTime) override;
};

class PlayAnimTrigger : public AnimTrigger {
 public:
  ENGINE_MEMBER_ENUM(TriggerType, onlyFirstTime, exceptFirstTime, both);

  static void Describe(Type<PlayAnimTrigger>& type);

  // Turns the triggers on whatever triggerType says; the test is made in TurnOnHandle.
  void DoTrigger();

  std::vector<Ref<TriggerObject>> triggers;
  TriggerType triggerType = TriggerType::both;

 protected:
  void OnCreate() override;
  void TurnOnHandle() override;
};

}  // namespace game
