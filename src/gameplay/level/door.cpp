/*
 * Sends the hero out of one level and receives him in the next. Turning a door on closes its
 * trigger area and starts the fade together with `inAction`; the end of the fade asks for the
 * level and names the arrival door. Doors report to LevelControl as they appear, and the chosen
 * one gets HeroOut, which places the hero and plays `outAction`. OutFinish then opens the trigger
 * area again.
 */
#include "gameplay/level/door.h"

#include "gameplay/actions/action_triggers.h"
#include "gameplay/actors/hero.h"
#include "gameplay/areas/trigger_area.h"
#include "gameplay/level/level_control.h"
#include "input_ui/navigation.h"
#include "shell/app/zub_manager.h"
#include "shell/zub.h"

namespace game {

void Door::Describe(Type<Door>& type) {
  type.Extends<TriggerObject>()
      .Field("outAnchor", &Door::outAnchor)
      .Field("triggerArea", &Door::triggerArea)
      .Field("level", &Door::level)
      .Field("curDoor", &Door::curDoor)
      .Field("toDoor", &Door::toDoor)
      .Field("outFace", &Door::outFace)
      .Field("inAction", &Door::inAction)
      .Field("outAction", &Door::outAction)
      .Field("lightToDarkTime", &Door::lightToDarkTime)
      .Method("SetValid", &Door::SetValid)
      .Method("NextLevel", &Door::NextLevel)
      .Method("ActionEnteredFinish", &Door::ActionEnteredFinish)
      .Method("EnteredFinish", &Door::EnteredFinish)
      .Method("DarkFinish", &Door::DarkFinish);
}

void Door::OnStart() {
  TriggerObject::OnStart();
  MarkDoor();
  ReModifiActionParam();
}

void Door::OnActivateHandle() {
  TriggerObject::OnActivateHandle();
  if (outAction) {
    outAction->finishHandle.Add(this, &Door::OutFinish);
    // An arrival that is broken off must also end in OutFinish, or the trigger area would stay
    // off.
    outAction->abandonHandle.Add(this, &Door::OutFinish);
  }
  // Before the start this is left to OnStart; a door that is activated again later reports here.
  if (isStarted) MarkDoor();
}

void Door::OnDeactivateHandle() {
  TriggerObject::OnDeactivateHandle();
  if (!outAction) return;
  outAction->finishHandle.RemoveAll(this);
  outAction->abandonHandle.RemoveAll(this);
}

void Door::MarkDoor() {
  if (LevelControl::instance()) LevelControl::instance()->DoorShowd(*this);
}

// The hero must not stop, or reappear, on the threshold while the room is still fading.
void Door::ReModifiActionParam() {
  if (!inAction) return;
  for (const Ref<ActionClip>& clip : inAction->actionClips) {
    if (const auto acted = clip.As<AnimationActionClip>()) acted->showHeroWhenFinish = false;
    if (const auto walked = clip.As<WalkActionClip>()) walked->stopWalkingWhenFinish = false;
  }
}

void Door::SetValid(bool valid) {
  if (triggerArea) triggerArea->SetValid(valid);
}

void Door::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  // Further turn-ons are ignored until TurnOffHandle clears the flag.
  if (isEntered) return;
  isEntered = true;
  SetValid(false);
  // Without an `inAction` there is no fade and no preload: the level is requested at once.
  if (!inAction) return EnteredFinish();
  ZubManager::Current()->LightToDark(lightToDarkTime, {this, &Door::OnDark});
  inAction->Play();
}

void Door::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  isEntered = false;
}

void Door::OnDark() {
  // The preload has to be asked for first, since LevelControl ignores such requests once its load
  // routine runs.
  if (!level.empty()) Zub::PreloadLevel(level);
  EnteredFinish();
}

void Door::EnteredFinish() {
  // With an empty `level` NextLevel does nothing, and the door has to be usable again.
  SetValid(true);
  NextLevel();
}

void Door::NextLevel() {
  if (!level.empty()) Zub::GotoLevel({.level = level, .door = toDoor});
}

void Door::HeroOut(Ref<Hero> hero) {
  if (!hero) return;
  isOuting = true;
  SetValid(false);
  // Without an anchor the hero keeps his place and facing.
  if (outAnchor) hero->InitProperty({outFace, outAnchor->Position()});
  if (outAction) {
    outAction->Play();
  } else {
    OutFinish();
  }
}

void Door::OutFinish() {
  isOuting = false;
  SetValid(true);
}

}  // namespace game
