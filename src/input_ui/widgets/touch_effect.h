// A little flourish wherever a finger comes down.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class TweenPlayer;
}

namespace game {

class TouchEffect : public BaseObject {
 public:
  static void Describe(Type<TouchEffect>& type);

  Ref<Object> instance;
  Ref<Object> parent;

 protected:
  void OnActivateHandle() override;

 private:
  void OnGestureFingerDown(int fingerIndex, Vec2 fingerPos);
};

class TouchEffectObject : public BaseObject {
 public:
  static void Describe(Type<TouchEffectObject>& type);

  // Scene data wires the end of the play to this.
  void PlayFinish() { Destroy(Ref<Object>(&Owner())); }

  Ref<TweenPlayer> playTween;

 protected:
  void OnStart() override;
};

}  // namespace game
