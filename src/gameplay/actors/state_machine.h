// The small state machine that an actor drives. Each state is a component.
#pragma once

#include "shell/base/base_object.h"

namespace game {

class Actor;
class FSMControll;
class Role;

class BaseFSMState : public BaseObject {
 public:
  void Enter();
  void Exit();
  void Execute();
  void FixedExcute();
  // Asks the machine; none is ignored.
  void ChangeState(Ref<BaseFSMState> state);
  bool IsCurrentState(Ref<BaseFSMState> state) const;
  bool IsEnter() const { return isEnter; }
  virtual bool Controllable() const { return ActiveAndEnabled(); }
  Ref<Role> CurrentRole() const;

  // Set by the machine on each change.
  Ref<Actor> target;
  Ref<FSMControll> mechine;

 protected:
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnExit() {}

  bool isEnter = false;
  bool hasEntered = false;
};

class FSMControll : public Component {
 public:
  static void Describe(Type<FSMControll>& type);

  void Enter();
  void Exit() { ChangeState(nullptr); }
  void Excute();
  void FixedExcute();
  // The current state is not entered again.
  void ChangeState(Ref<BaseFSMState> state);
  Ref<BaseFSMState> CurrentState() const { return currentState; }
  bool EqualsCurrentState(Ref<BaseFSMState> state) const {
    return currentState && currentState == state;
  }

  Ref<BaseFSMState> firstState;
  Ref<Actor> target;

 private:
  Ref<BaseFSMState> currentState;
};

}  // namespace game
