// The two ways a role walks: along a path to a tapped point, or pushed by the stick.
#pragma once

#include <optional>

#include "gameplay/actors/role.h"
#include "gameplay/actors/state_machine.h"

namespace game {

class RoleNavAgent;

// Leaves finding and following the path to the agent, and keeps what the caller wanted done at its
// end.
class TouchMoveFSM : public BaseFSMState {
 public:
  static void Describe(Type<TouchMoveFSM>& type);

  // Replaces any walk under way, whose finish handler is then never run.
  void WalkToPosition(Vec3 pos, bool cleanAction, Callback<> finishHandle,
                      std::optional<WalkExtraProperty> walkProperty);
  void StopSearching();
  void CheckStopWalking();

  Ref<RoleNavAgent> agent;

 protected:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void OnNavigationStarted();
  void OnNavigationPointReached(Vec2 point) { FaceToNextPoint(); }
  void OnAgentReachHandle();
  void OnAgentInvalidHandle();
  void FaceToNextPoint();

  // Belongs to the latest request; empty means facing along the path and stopping on arrival.
  std::optional<WalkExtraProperty> walkExtraProperty;
  Callback<> walkFinishHandle;
  Vec3 toPos;
  // While set, each update runs the role's walking handler, and `StopSearching` has something to
  // stop.
  bool isSearching = false;
};

class ControllerMoveFSM : public BaseFSMState {
 public:
  static void Describe(Type<ControllerMoveFSM>& type);

  // Units per second at full deflection: an axis of 0.5 gives 2 sideways, and 1 up or down.
  float walkHSpeed = 4;
  float walkVSpeed = 2;

 protected:
  void OnEnter() override;
  void OnFixedStep() override;
  void OnExit() override;
};

}  // namespace game
