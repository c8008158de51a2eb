/*
 * Settles whether a clip, a walk to a point or the stick moves the role. He holds one clip in
 * currentActionClip, and CheckCanDo lets other requests through only if there is none or it may be
 * cut short. Walks run as the states touchFSM and controllerFSM, and a null state stops them.
 */
#include "gameplay/actors/role.h"

#include <utility>

#include "engine/animation/skeleton.h"
#include "gameplay/actions/action_clips.h"
#include "gameplay/actors/walking_states.h"

namespace game {
namespace {

// Half the width and height of the region around the origin that MoveBy keeps to: 8.4 + 0.1 ends
// at 8.43. SetPosition is not limited by it.
constexpr Vec2 kStickLimit{8.43f, 5.25f};

}  // namespace

void Role::Describe(Type<Role>& type) {
  type.Extends<Actor>()
      .Field("touchFSM", &Role::touchFSM)
      .Field("controllerFSM", &Role::controllerFSM)
      .Method("SetValid", &Role::SetValid)
      .Method("StopWalking", &Role::StopWalking);
}

bool Role::CheckCanDo() const { return !currentActionClip || currentActionClip->cancelEnable; }

bool Role::CheckCanFeedback() const {
  return !HasState(ActorState::bagOpen) && !HasState(ActorState::bagClose) &&
         !HasState(ActorState::doInvaild);
}

void Role::WalkToPosition(Vec3 pos, bool cleanAction, Callback<> finishHandle,
                          std::optional<WalkExtraProperty> walkProperty) {
  // False leaves the held clip alone, so a clip can request a walk without ending itself. If the
  // clip refuses, finishHandle is dropped without being called.
  if (cleanAction) {
    if (!CheckCanDo()) return;
    CleanAction();
  }
  CleanRoleState();
  ChangeFSMState(touchFSM);
  touchFSM->WalkToPosition(pos, cleanAction, std::move(finishHandle), std::move(walkProperty));
}

void Role::WalkToPosition(Vec3 pos, Callback<> finishHandle) {
  WalkToPosition(pos, false, std::move(finishHandle));
}

void Role::Move(float axisH, float axisV) {
  if (!CheckCanDo()) return;
  OnMoveDirection(axisH, axisV);
  if (!IsControllerWalking()) return InterruptWalk();
  CleanAction();
  CleanRoleState();
  ChangeFSMState(controllerFSM);
}

void Role::OnMoveDirection(float axisH, float axisV) {
  hAxis = axisH;
  vAxis = axisV;
}

void Role::MoveBy(float hSpeed, float vSpeed) {
  const Vec3 from = CurrentPos();
  Owner().SetPosition({Clamp(from.x + hSpeed, -kStickLimit.x, kStickLimit.x),
                       Clamp(from.y + vSpeed, -kStickLimit.y, kStickLimit.y), from.z});
}

void Role::SetPosition(Vec3 position) {
  Owner().SetPosition(position);
  UpdateRoleSize();
}

void Role::SetValid(bool valid) {
  isValid = valid;
  if (valid) {
    ReloadAnimation();
  } else {
    CleanWalkingState();
    CleanAnimations();
    UpdateAnimationImmediately();
  }
  skAnim->Owner().SetActive(valid);
}

void Role::PlayAction(Ref<ActionClip> clip) {
  if (!clip) return;
  if (!CheckCanDo()) return clip->Refused();
  CleanAction();
  // Stored before PlayClip, so a clip that ends inside that call is already the current one.
  currentActionClip = clip;
  clip->PlayClip(*this);
}

void Role::CleanAction() {
  // The field is emptied first, so a handler that runs during the clip's cleanup can start another
  // clip without meeting this one.
  if (const Ref<ActionClip> clip = std::exchange(currentActionClip, nullptr)) clip->CleanAction();
}

void Role::StopWalking() {
  ChangeFSMState(nullptr);
  CleanWalkingState();
}

void Role::InterruptWalk() {
  // A walk to a point may be the held clip's own, so the clip goes with it. cancelEnable is not
  // tested here; callers ask CheckCanDo first.
  if (CurrentFSMState() == touchFSM) CleanAction();
  StopWalking();
}

void Role::CleanRoleState() {
  RemoveState(ActorState::bagOpen);
  RemoveState(ActorState::bagClose);
  RemoveState(ActorState::doInvaild);
}

void Role::DoWalkingHandle() {
  // Size comes first, so the hook and the listeners, the depth sorter among them, see the finished
  // step.
  UpdateRoleSize();
  OnWalkingHandle();
  On_PlayerWalking().Raise();
}

}  // namespace game
