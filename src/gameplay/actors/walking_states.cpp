/*
 * Carries out the two ways of walking as states of the role's machine. The touch state passes a
 * destination to the agent and answers its events by changing the role's animation and facing and
 * by running the caller's callbacks. The stick state moves the role itself on each fixed step from
 * the role's axes. Each sets on entry whether obstacles block, and ends its walk on exit.
 */
#include "gameplay/actors/walking_states.h"

#include <utility>

#include "gameplay/actors/role_nav_agent.h"
#include "input_ui/navigation.h"
#include "shell/zub.h"

namespace game {

void TouchMoveFSM::Describe(Type<TouchMoveFSM>& type) {
  type.Extends<BaseFSMState>().Field("agent", &TouchMoveFSM::agent);
}

void TouchMoveFSM::OnEnter() {
  // The path avoids the obstacles by itself, and must not be pushed off its course.
  Zub::SetNavCollider(true);
  // Heard only while the state is entered, so it has to be current before a walk is requested.
  agent->OnNavigationStarted.Add(this, &TouchMoveFSM::OnNavigationStarted);
  agent->OnDestinationReached.Add(this, &TouchMoveFSM::OnAgentReachHandle);
  agent->OnDestinationInvalid.Add(this, &TouchMoveFSM::OnAgentInvalidHandle);
  agent->OnNavigationPointReached.Add(this, &TouchMoveFSM::OnNavigationPointReached);
}

void TouchMoveFSM::OnExit() {
  agent->OnNavigationStarted.RemoveAll(this);
  agent->OnDestinationReached.RemoveAll(this);
  agent->OnDestinationInvalid.RemoveAll(this);
  agent->OnNavigationPointReached.RemoveAll(this);
  StopSearching();
}

void TouchMoveFSM::OnUpdate() {
  if (isSearching) CurrentRole()->UpdateByWalking();
}

void TouchMoveFSM::WalkToPosition(Vec3 pos, bool /*cleanAction*/, Callback<> finishHandle,
                                  std::optional<WalkExtraProperty> walkProperty) {
  // Stored before the agent is asked, because its events can be raised within `SetDestination` and
  // their handlers read these.
  walkExtraProperty = std::move(walkProperty);
  walkFinishHandle = std::move(finishHandle);
  toPos = pos;
  isSearching = true;
  const Callback<> onNoPath = walkExtraProperty ? walkExtraProperty->onNoPath : nullptr;
  // In a scene without a map the agent raises no event at all.
  if (!agent->SetDestination(pos.xy()) && !agent->Map()) onNoPath();
}

void TouchMoveFSM::StopSearching() {
  if (!isSearching) return;
  CheckStopWalking();
  isSearching = false;
  agent->Stop();
}

void TouchMoveFSM::CheckStopWalking() {
  // Without extra properties the walk animation stops.
  if (!walkExtraProperty || walkExtraProperty->stopWalkingWhenFinish) CurrentRole()->StopWalking();
}

void TouchMoveFSM::FaceToNextPoint() {
  // A forced face holds for the whole path, as this runs at its start and again at every point
  // passed.
  if (walkExtraProperty && walkExtraProperty->forceFace != ZubDirection::none) {
    CurrentRole()->ChangeFace(walkExtraProperty->forceFace);
  } else {
    CurrentRole()->ChangeFaceBy(agent->NextPoint());
  }
}

void TouchMoveFSM::OnNavigationStarted() {
  CurrentRole()->Walking();
  FaceToNextPoint();
}

void TouchMoveFSM::OnAgentReachHandle() {
  // Before the handler, which may start another walk whose animation must not be stopped.
  CheckStopWalking();
  // Emptied before it runs, so that it runs once and a walk started inside it can store its own.
  std::exchange(walkFinishHandle, nullptr)();
}

void TouchMoveFSM::OnAgentInvalidHandle() {
  Log::Info("AgentInvalid");
  // Stops even when `stopWalkingWhenFinish` is off, since that concerns arrival only.
  CurrentRole()->StopWalking();
  if (walkExtraProperty && walkExtraProperty->onNoPath) return walkExtraProperty->onNoPath();
  Zub::PlayDoInvaildAction();
}

void ControllerMoveFSM::Describe(Type<ControllerMoveFSM>& type) {
  type.Extends<BaseFSMState>()
      .Field("walkHSpeed", &ControllerMoveFSM::walkHSpeed)
      .Field("walkVSpeed", &ControllerMoveFSM::walkVSpeed);
}

void ControllerMoveFSM::OnEnter() {
  // No path leads round the obstacles here, so they have to be solid.
  Zub::SetNavCollider(false);
  CurrentRole()->Walking();
}

void ControllerMoveFSM::OnExit() { CurrentRole()->StopWalking(); }

void ControllerMoveFSM::OnFixedStep() {
  Role& role = *CurrentRole();
  if (!role.IsControllerWalking()) return;
  // Moving straight up or down keeps the present face.
  if (role.HDirection() != 0) {
    role.ChangeFace(role.HDirection() > 0 ? ZubDirection::right : ZubDirection::left);
  }
  role.MoveBy(walkHSpeed * role.HAxis() * Time::kFixedStep,
              walkVSpeed * role.VAxis() * Time::kFixedStep);
  role.UpdateByWalking();
}

}  // namespace game
