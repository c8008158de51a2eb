// Steps that the hero performs under the scene's control. A clip asks the hero to take it, and he
// holds one at a time.
#pragma once

#include <memory>

#include "engine/animation/animation_name.h"

#include "shell/base/base_object.h"

namespace engine {
class Skeleton;
}

namespace game {

class Role;
class SKAnimCtl;
enum class ZubDirection;

class ActionClip : public BaseObject {
 public:
  static void Describe(Type<ActionClip>& type);

  void Play();
  // Does nothing once the clip has been abandoned.
  void FinishAction();
  Ref<Role> CurrentRole() const { return role; }
  bool IsRunning() const { return state_ == State::Running; }

  // For the role: he takes the clip, will not take it, or lets go of it.
  void PlayClip(Role& performer);
  void Refused();
  void CleanAction();

  bool cancelEnable = false;  // The player or another clip may cut it short.
  HandlerList startHandles, finishHandles;
  // Set by whatever plays the clip. Each play ends in one or the other.
  Callback<Ref<ActionClip>> finishHandle;
  Callback<> abandonHandle;

 protected:
  virtual void OnPlayActionHandle() {}
  virtual void OnFinishActionHandle() {}
  virtual void OnResetActionHandle() {}
  virtual void OnAbandonActionHandle() {}

  // A clip that is switched off could never finish, so the hero lets go of it.
  void OnDeactivateHandle() override;

  Ref<Role> role;

 private:
  enum class State { Idle, Running, Abandoned };
  State state_ = State::Idle;
};

class WaitActionClip : public ActionClip {
 public:
  static void Describe(Type<WaitActionClip>& type);

  void WaitFinish() { FinishAction(); }

  float delay = 1;

 protected:
  void OnPlayActionHandle() override;
  void OnDeactivateHandle() override;
};

class WaitEndOfFrameClip : public ActionClip {
 protected:
  void OnPlayActionHandle() override { StartRoutine(FinishAtEndOfFrame()); }

 private:
  Routine FinishAtEndOfFrame();
};

// Walks to whichever anchor is nearer, along x, to the clip's own object.
class WalkActionClip : public ActionClip {
 public:
  static void Describe(Type<WalkActionClip>& type);

  void WalkToFinish();

  Ref<Object> anchorLeft, anchorRight;
  ZubDirection forceFace{}, finishFace{};
  bool needStuckWhenFinish = false;  // Keeps control from the player a moment longer.
  bool stopWalkingWhenFinish = true;

 protected:
  void OnPlayActionHandle() override;
  void OnFinishActionHandle() override;

 private:
  Vec3 cachePos;
};

// Hides the hero while a skeleton of the scene acts in his place.
class AnimationActionClip : public ActionClip {
 public:
  static void Describe(Type<AnimationActionClip>& type);

  // Gives the hero back, then finishes.
  void AnimFinish();

  Ref<Skeleton> skAnim;
  AnimationName action, empty;
  bool standIn = false;  // The skeleton first takes the hero's place, size, facing and dress.
  bool setHeroToAnchor = false;
  bool showHeroWhenFinish = true;
  Ref<Object> endAnchor;
  ZubDirection startFace{};
  float timeScale = 1;
  bool autoFinish = true;  // Off leaves the finish to a handler.
  bool actionIsLoop = false;
  bool ResetActionIsImmediatelyFlush = false;

 protected:
  void OnCreate() override;
  void OnPlayActionHandle() override;
  void OnResetActionHandle() override;
  void OnAbandonActionHandle() override;

 private:
  SKAnimCtl& Controller();
  void TakeHerosPlace();

  std::shared_ptr<SKAnimCtl> skAnimCtl;
};

}  // namespace game
