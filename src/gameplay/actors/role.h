// An actor that walks, by tap or by stick, and performs action clips.
#pragma once

#include <optional>

#include "gameplay/actors/actor.h"

namespace game {

class ActionClip;
class ControllerMoveFSM;
class TouchMoveFSM;

struct WalkExtraProperty {
  ZubDirection forceFace{};  // `none` faces along the path.
  // Off keeps the walk animation going after arrival, as when passing through a door.
  bool stopWalkingWhenFinish = true;
  // Runs in place of the refusal when the destination cannot be reached.
  Callback<> onNoPath;
};

class Role : public Actor {
 public:
  static void Describe(Type<Role>& type);
  // Raised on every walking step of any role.
  static inline PerRun<CallbackList<>> On_PlayerWalking;

  // With `cleanAction` the current clip is abandoned, or the request ignored when it cannot be.
  // `finishHandle` runs on arrival, unless another walk or a stop comes first.
  void WalkToPosition(Vec3 pos, bool cleanAction = false, Callback<> finishHandle = {},
                      std::optional<WalkExtraProperty> walkProperty = {});
  void WalkToPosition(Vec3 pos, Callback<> finishHandle);
  void Move(float axisH, float axisV);
  void OnMoveDirection(float axisH, float axisV);
  // Stays on screen.
  void MoveBy(float hSpeed, float vSpeed);
  void SetPosition(Vec3 position);
  // Hides the role, and takes control from it, while another skeleton acts in its place.
  void SetValid(bool valid);
  bool IsValid() const { return isValid; }

  void PlayAction(Ref<ActionClip> clip);
  void OnPlayActionHandle(Ref<ActionClip> clip) { PlayAction(clip); }
  void FinishAction() { CleanAction(); }
  void CleanAction();
  Ref<ActionClip> CurrentActionClip() const { return currentActionClip; }

  void Walking() { AddState(ActorState::walking); }
  void StopWalking();
  void CleanWalkingState() { RemoveState(ActorState::walking); }
  void CleanRoleState();
  void UpdateByWalking() { DoWalkingHandle(); }
  void DoWalkingHandle();

  // No clip is running that cannot be cancelled.
  bool CheckCanDo() const;
  // No refusal is playing.
  bool CheckCanFeedback() const;
  bool ControlEnable() const { return CheckCanFeedback() && CheckCanDo() && isValid; }
  bool IsWalking() const { return HasState(ActorState::walking); }
  bool IsControllerWalking() const { return HDirection() != 0 || VDirection() != 0; }
  // -1, 0 or 1; right and up are positive.
  int HDirection() const { return (hAxis > 0) - (hAxis < 0); }
  int VDirection() const { return (vAxis > 0) - (vAxis < 0); }
  float HAxis() const { return hAxis; }
  float VAxis() const { return vAxis; }
  Vec3 CurrentPos() const { return Owner().Position(); }

  Ref<TouchMoveFSM> touchFSM;
  Ref<ControllerMoveFSM> controllerFSM;

 protected:
  virtual void OnWalkingHandle() {}
  virtual void UpdateRoleSize() {}
  // Stops, and abandons the clip whose walk that was: it could never finish now.
  void InterruptWalk();

 private:
  Ref<ActionClip> currentActionClip;
  float hAxis = 0, vAxis = 0;
  bool isValid = true;
};

}  // namespace game
