// Lists of action clips, and the triggers that play them. When the hero refuses or abandons a clip,
// the trigger is ready to be turned on again, and its finish handlers do not run.
#pragma once

#include <vector>

#include "gameplay/actions/action_clips.h"
#include "shell/base/trigger_object.h"

namespace game {

class BaseTriggerArea;

class ActionClipList : public BaseObject {
 public:
  static void Describe(Type<ActionClipList>& type);

  // From the first clip; an empty list finishes inside the call.
  void Play();
  void PlayClip(int clipIndex);
  void PlayFinishHandle(Ref<ActionClip> clip);
  void Finished() { finishHandle.Raise(); }
  int TotalCount() const { return static_cast<int>(actionClips.size()); }

  std::vector<Ref<ActionClip>> actionClips;
  CallbackList<> finishHandle, abandonHandle;

 private:
  void Abandoned() { abandonHandle.Raise(); }

  int index = 0;
};

// A trigger that follows one list while it is active.
class ActionListTrigger : public TriggerObject {
 public:
  static void Describe(Type<ActionListTrigger>& type);

  virtual void ActionFinish() = 0;

  Ref<ActionClipList> action;

 protected:
  virtual void ActionAbandoned() { TurnOff(); }

  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

// Switches an interaction area off while its list plays. The area must be another object.
class ActionArea : public ActionListTrigger {
 public:
  static void Describe(Type<ActionArea>& type);

  void ActionFinish() override { SetValid(true); }
  void SetValid(bool valid);

  Ref<BaseTriggerArea> triggerArea;

 protected:
  void TurnOnHandle() override;
  void ActionAbandoned() override;
};

// Turns itself off at the end of its list, so it can run again.
class PlayActionsTrigger : public ActionListTrigger {
 public:
  static void Describe(Type<PlayActionsTrigger>& type);

  void ActionFinish() override;
  // Plays even when the trigger is on.
  void Test() { TurnOnHandle(); }

  HandlerList onHandles, finishHandle;

 protected:
  void TurnOnHandle() override;
};

class WalkToTrigger : public TriggerObject {
 public:
  static void Describe(Type<WalkToTrigger>& type);

  Ref<WalkActionClip> walkClip;

 protected:
  void TurnOnHandle() override;
};

}  // namespace game
