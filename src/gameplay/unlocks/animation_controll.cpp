/*
 * Answers an unlocked game flag by turning on triggers and telling them whether this is the first
 * time. CheckPlay is the hub: it is reached on start, on later activations and when the flag is
 * unlocked, and the player's record of animId makes the choice. AnimationControll hands that
 * choice on through isFirstTime, and PlayAnimTrigger filters by it.
 */
#include "gameplay/unlocks/animation_controll.h"

#include "data/player/user_data.h"
#include "shell/util/zub_tool.h"

namespace game {

void BaseAnimControl::Describe(Type<BaseAnimControl>& type) {
  type.Extends<BaseObject>()
      .Field("gameId", &BaseAnimControl::gameId)
      .Field("animId", &BaseAnimControl::animId)
      .Field("delayPlayAnim", &BaseAnimControl::delayPlayAnim)
      .Method("CheckPlay", &BaseAnimControl::CheckPlay)
      .Method("DelayPlayFirstAnimation", &BaseAnimControl::DelayPlayFirstAnimation);
}

bool BaseAnimControl::IsUnlock(GameId id) { return UserData::GameIsUnLock(id); }

void BaseAnimControl::OnActivateHandle() {
  ListenWhileEnabled(UserData::On_UnlockGame(), &BaseAnimControl::OnUnlockGame);
  // The first activation is left to OnStart. Two checks in a row would mark the animation as
  // played and at once ask for the end state.
  if (isStarted) CheckPlay();
}

void BaseAnimControl::OnUnlockGame(GameId id) {
  if (id == gameId) CheckPlay();
}

void BaseAnimControl::CheckPlay() {
  if (!IsUnlock(gameId)) return;
  if (UserData::IsAnimationPlayed(animId)) return PlayAnimation(false);
  // Marked first: a player who leaves during the delay finds only the end state later.
  UserData::AnimationPlayed(animId);
  // Only a first play is delayed; the end state above is applied at once.
  if (delayPlayAnim > 0) return StartTimer("DelayPlayFirstAnimation", delayPlayAnim);
  PlayAnimation(true);
}

void AnimTrigger::Describe(Type<AnimTrigger>& type) {
  type.Extends<TriggerObject>().Field("isFirstTime", &AnimTrigger::isFirstTime);
}

void AnimationControll::Describe(Type<AnimationControll>& type) {
  type.Extends<BaseAnimControl>()
      .Field("triggers", &AnimationControll::triggers)
      .Field("unlockAudio", &AnimationControll::unlockAudio);
}

void AnimationControll::PlayAnimation(bool firstTime) {
  if (firstTime) ZubTool::PlayAudio(unlockAudio);
  for (const Ref<AnimTrigger>& trigger : triggers) {
    if (!trigger) continue;
    // Must come before TurnOn, whose handler reads it.
    trigger->isFirstTime = firstTime;
    trigger->TurnOn();
  }
}

void PlayAnimTrigger::Describe(Type<PlayAnimTrigger>& type) {
  type.Extends<AnimTrigger>()
      .Field("triggers", &PlayAnimTrigger::triggers)
      .Field("triggerType", &PlayAnimTrigger::triggerType);
}

void PlayAnimTrigger::OnCreate() {
  AnimTrigger::OnCreate();
  multiTurnOn = multiTurnOff = true;
}

void PlayAnimTrigger::TurnOnHandle() {
  AnimTrigger::TurnOnHandle();
  // A first time passes onlyFirstTime and both; a later one passes exceptFirstTime and both.
  const TriggerType now = isFirstTime ? TriggerType::onlyFirstTime : TriggerType::exceptFirstTime;
  if (triggerType == TriggerType::both || triggerType == now) DoTrigger();
}

void PlayAnimTrigger::DoTrigger() { ZubTool::TurnTriggers(triggers, true); }

}  // namespace game
