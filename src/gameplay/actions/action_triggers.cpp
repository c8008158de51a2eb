/*
 * Plays action clips in sequence and lets triggers start such a list and react to how it ends. The
 * list hooks itself onto the clip it is about to play, so that clip's finish starts the next one,
 * and the last finish raises the list's finishHandle. An abandoned clip raises abandonHandle
 * instead. Triggers subscribe to both while they are active.
 */
#include "gameplay/actions/action_triggers.h"

#include "gameplay/areas/trigger_area.h"

namespace game {

void ActionClipList::Describe(Type<ActionClipList>& type) {
  type.Extends<BaseObject>()
      .Field("actionClips", &ActionClipList::actionClips)
      .Method("Play", &ActionClipList::Play);
}

void ActionClipList::Play() {
  if (actionClips.empty()) return Finished();
  if (const Ref<ActionClip> current = actionClips.at(index); current->IsRunning()) {
    if (!current->cancelEnable) return;
    // Otherwise the hero letting go of this clip for clip 0 would raise abandonHandle, and
    // triggers would turn off while the list plays on.
    current->abandonHandle = {};  // Starting over is not giving up.
  }
  index = 0;
  PlayClip(0);
}

void ActionClipList::PlayClip(int clipIndex) {
  const Ref<ActionClip> clip = actionClips.at(clipIndex);
  // The hero lets go of a running clip before he takes it again.
  clip->abandonHandle = {};
  if (clip->IsRunning() && clip->cancelEnable) clip->CleanAction();
  // Both hooks go in before Play, so a finish or refusal inside that call is still heard.
  clip->finishHandle = {this, &ActionClipList::PlayFinishHandle};
  clip->abandonHandle = {this, &ActionClipList::Abandoned};
  clip->Play();
}

void ActionClipList::PlayFinishHandle(Ref<ActionClip>) {
  // With three clips, indexes 0 and 1 lead on to 1 and 2; at 2 the list is finished.
  if (index >= TotalCount() - 1) return Finished();
  PlayClip(++index);
}

void ActionListTrigger::Describe(Type<ActionListTrigger>& type) {
  type.Extends<TriggerObject>().Field("action", &ActionListTrigger::action);
}

void ActionListTrigger::OnActivateHandle() {
  TriggerObject::OnActivateHandle();
  if (!action) return;
  action->finishHandle.Add(this, &ActionListTrigger::ActionFinish);
  action->abandonHandle.Add(this, &ActionListTrigger::ActionAbandoned);
}

void ActionListTrigger::OnDeactivateHandle() {
  TriggerObject::OnDeactivateHandle();
  if (!action) return;
  action->finishHandle.RemoveAll(this);
  action->abandonHandle.RemoveAll(this);
}

void ActionArea::Describe(Type<ActionArea>& type) {
  type.Extends<ActionListTrigger>()
      .Field("triggerArea", &ActionArea::triggerArea)
      .Method("SetValid", &ActionArea::SetValid);
}

void ActionArea::SetValid(bool valid) { triggerArea->SetValid(valid); }

void ActionArea::TurnOnHandle() {
  ActionListTrigger::TurnOnHandle();
  // The area goes off before the list starts, because an empty list finishes inside Play and
  // ActionFinish must have the last word.
  SetValid(false);
  if (!action) return ActionFinish();
  action->Play();
}

void ActionArea::ActionAbandoned() {
  ActionListTrigger::ActionAbandoned();
  SetValid(true);
}

void PlayActionsTrigger::Describe(Type<PlayActionsTrigger>& type) {
  type.Extends<ActionListTrigger>()
      .Field("onHandles", &PlayActionsTrigger::onHandles)
      .Field("finishHandle", &PlayActionsTrigger::finishHandle)
      .Method("Test", &PlayActionsTrigger::Test);
}

void PlayActionsTrigger::TurnOnHandle() {
  ActionListTrigger::TurnOnHandle();
  if (!action) return ActionFinish();
  onHandles.Execute();
  action->Play();
}

void PlayActionsTrigger::ActionFinish() {
  // Off first, so the finish handlers already find the trigger off.
  TurnOff();
  finishHandle.Execute();
}

void WalkToTrigger::Describe(Type<WalkToTrigger>& type) {
  type.Extends<TriggerObject>().Field("walkClip", &WalkToTrigger::walkClip);
}

void WalkToTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  walkClip->abandonHandle = {this, &WalkToTrigger::TurnOff};
  walkClip->Play();
}

}  // namespace game
