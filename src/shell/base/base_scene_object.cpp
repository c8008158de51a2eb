#include "shell/base/base_scene_object.h"

namespace game {

void BaseSceneObject::Describe(Type<BaseSceneObject>& type) {
  type.Extends<BaseObject>()
      .Field("focusType", &BaseSceneObject::focusType)
      .Method("EnterFocus", &BaseSceneObject::EnterFocus)
      .Method("ExitFocus", &BaseSceneObject::ExitFocus);
}

void BaseSceneObject::OnControllerPress(ButtonType type) {
  OnButtonDownHandle(type);
  OnButtonHandle(type);
}

void BaseSceneObject::OnControllerMove(float hAxis, float vAxis) { OnMoveHandle(hAxis, vAxis); }

void BaseSceneObject::OnControllerRelease(ButtonType type) { OnButtonUpHandle(type); }

void BaseSceneObject::OnAxisPress(bool left, bool right, bool up, bool down) {
  OnAxisPressHandle(left, right, up, down);
}

void BaseSceneObject::OnRightStickAxisPress(bool left, bool right, bool up, bool down) {
  OnRightStickAxisPressHandle(left, right, up, down);
}

void BaseSceneObject::OnAxisRelease(bool left, bool right, bool up, bool down) {
  OnAxisReleaseHandle(left, right, up, down);
}

void BaseSceneObject::OnRightStickControllerMove(float hAxis, float vAxis) {
  OnRightStickMoveHandle(hAxis, vAxis);
}

void BaseSceneObject::OnTeardownHandle() {
  BaseObject::OnTeardownHandle();
  ExitFocus();
}

}  // namespace game
