// A component that can take the input focus. Each subclass decides when it enters.
#pragma once

#include "shell/base/base_object.h"
#include "shell/base/focus_manager.h"

namespace game {

class BaseSceneObject : public BaseObject, public IFocus {
 public:
  static void Describe(Type<BaseSceneObject>& type);

  void EnterFocus() { FocusManager::EnterFocus(this); }
  void ExitFocus() { FocusManager::ExitFocus(this); }
  game::FocusType FocusType() const override { return focusType; }

  void OnControllerPress(ButtonType type) final;
  void OnControllerMove(float hAxis, float vAxis) final;
  void OnControllerRelease(ButtonType type) final;
  void OnAxisPress(bool left, bool right, bool up, bool down) final;
  void OnRightStickAxisPress(bool left, bool right, bool up, bool down) final;
  void OnAxisRelease(bool left, bool right, bool up, bool down) final;
  void OnRightStickControllerMove(float hAxis, float vAxis) final;

  game::FocusType focusType = game::FocusType::none;

 protected:
  // A press runs `OnButtonDownHandle`, then `OnButtonHandle`.
  virtual void OnButtonHandle(ButtonType type) {}
  virtual void OnMoveHandle(float hAxis, float vAxis) {}
  virtual void OnButtonDownHandle(ButtonType type) {}
  virtual void OnButtonUpHandle(ButtonType type) {}
  virtual void OnAxisPressHandle(bool left, bool right, bool up, bool down) {}
  virtual void OnAxisReleaseHandle(bool left, bool right, bool up, bool down) {}
  virtual void OnRightStickAxisPressHandle(bool left, bool right, bool up, bool down) {}
  virtual void OnRightStickMoveHandle(float hAxis, float vAxis) {}

  void OnTeardownHandle() override;
};

}  // namespace game
