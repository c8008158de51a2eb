/*
 * Runs one state at a time and passes the actor's updates on to it. A change exits the old state,
 * stores the new one, hands it the machine and the target, and only then enters it. States ignore
 * these calls while they are not `Controllable`.
 */
#include "gameplay/actors/state_machine.h"

#include "gameplay/actors/role.h"

namespace game {

void BaseFSMState::Enter() {
  if (!Controllable() || isEnter) return;
  // Set before `OnEnter`, so that entering again from within it does nothing.
  isEnter = true;
  OnEnter();
  hasEntered = true;
}

void BaseFSMState::Exit() {
  if (!Controllable() || !isEnter) return;
  isEnter = false;
  OnExit();
}

void BaseFSMState::Execute() {
  if (Controllable()) OnUpdate();
}

void BaseFSMState::FixedExcute() {
  if (Controllable()) OnFixedStep();
}

void BaseFSMState::ChangeState(Ref<BaseFSMState> state) {
  if (state && mechine) mechine->ChangeState(state);
}

bool BaseFSMState::IsCurrentState(Ref<BaseFSMState> state) const {
  return mechine && mechine->EqualsCurrentState(state);
}

Ref<Role> BaseFSMState::CurrentRole() const { return target.As<Role>(); }

void FSMControll::Describe(Type<FSMControll>& type) {
  type.Extends<Component>().Field("firstState", &FSMControll::firstState);
}

void FSMControll::Enter() {
  // Starts the first state only when none is current, so a running one is kept.
  if (!currentState) ChangeState(firstState);
}

void FSMControll::Excute() {
  if (Enabled() && currentState) currentState->Execute();
}

void FSMControll::FixedExcute() {
  if (Enabled() && currentState) currentState->FixedExcute();
}

void FSMControll::ChangeState(Ref<BaseFSMState> state) {
  if (!Enabled() || EqualsCurrentState(state)) return;
  if (currentState) currentState->Exit();
  currentState = state;
  if (!state) return;
  state->mechine = this;
  // Must precede `Enter`, as `OnEnter` may already use `CurrentRole`.
  state->target = target;
  state->Enter();
}

}  // namespace game
