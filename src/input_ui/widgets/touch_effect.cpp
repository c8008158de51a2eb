/*
 * Puts a fresh copy of `instance` under `parent` at each finger press, for as long as the spawner
 * is enabled. The copies are independent, so quick presses overlap. A `TouchEffectObject` plays
 * its tween on start and destroys its own object when `PlayFinish` is called.
 */
#include "input_ui/widgets/touch_effect.h"

#include "engine/animation/tween_player.h"
#include "engine/input/gestures.h"
#include "shell/util/zub_tool.h"

namespace game {

void TouchEffect::Describe(Type<TouchEffect>& type) {
  type.Extends<BaseObject>()
      .Field("instance", &TouchEffect::instance)
      .Field("parent", &TouchEffect::parent);
}

void TouchEffect::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(Gestures::On_FingerDown(), &TouchEffect::OnGestureFingerDown);
}

void TouchEffect::OnGestureFingerDown(int fingerIndex, Vec2 fingerPos) {
  // Goes from screen to world and then to the UI's space, where the copy is placed.
  const Vec3 place = ZubTool::WorldToUIPosition(ZubTool::GetWorldPos(fingerPos));
  ZubTool::Instance(instance, parent)->SetPosition(place);
}

void TouchEffectObject::Describe(Type<TouchEffectObject>& type) {
  type.Extends<BaseObject>()
      .Field("playTween", &TouchEffectObject::playTween)
      .Method("PlayFinish", &TouchEffectObject::PlayFinish);
}

void TouchEffectObject::OnStart() {
  BaseObject::OnStart();
  playTween->Play(true);
}

}  // namespace game
