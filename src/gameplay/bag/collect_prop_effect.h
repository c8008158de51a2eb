// The icon of a prop on its way into the bag.
#pragma once

#include "shell/base/base_object.h"
#include "shell/zub.h"

namespace engine {
class Graphic;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace game {

class CollectPropEffect : public BaseObject {
 public:
  static void Describe(Type<CollectPropEffect>& type);

  // Only props from popups fly; for the others `finish` runs inside the call.
  void StartFly(PropId propId, Vec3 fromPos, Vec3 toPos, PropType propType, Callback<> finish);
  // The position tween must call this when it ends.
  void FlyFinish();
  bool IsDoing() const { return isDoing; }

  Ref<Graphic> icon;
  Ref<TweenPosition> tweenPos;
  Ref<TweenScale> tweenScale;
  float durationRatio = 0.1f;  // Seconds for each unit of the way.

 private:
  Callback<> finishHandle;
  bool isDoing = false;
};

}  // namespace game
