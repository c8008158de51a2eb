// An icon that flies between two points of the world, reports its arrival and removes itself.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class TweenPosition;
}

namespace game {

class PlayUITweens;

class FlyEffect : public BaseObject {
 public:
  static void Describe(Type<FlyEffect>& type);

  void StartFly(Vec2 fromPos, Vec2 toPos, Callback<> finish);
  // For scene data, which has no callback to give.
  void StartFly(Vec2 fromPos, Vec2 toPos) { StartFly(fromPos, toPos, {}); }

  Ref<PlayUITweens> playUiTweens;
  Ref<TweenPosition> tweenPos;

 protected:
  void OnCreate() override;

 private:
  void OnFlyFinish();

  Callback<> flyFinish;
};

}  // namespace game
