/*
 * Flies a prop's icon between two points and then tells the caller through a stored callback.
 * StartFly sets up both tweens, and FlyFinish hides the icon and reports; props that do not fly go
 * straight to FlyFinish.
 */
#include "gameplay/bag/collect_prop_effect.h"

#include "data/tables/config_manager.h"
#include "engine/animation/tweens.h"
#include "engine/ui/widget.h"

namespace game {

void CollectPropEffect::Describe(Type<CollectPropEffect>& type) {
  type.Extends<BaseObject>()
      .Field("icon", &CollectPropEffect::icon)
      .Field("tweenPos", &CollectPropEffect::tweenPos)
      .Field("tweenScale", &CollectPropEffect::tweenScale)
      .Field("durationRatio", &CollectPropEffect::durationRatio)
      .Method("FlyFinish", &CollectPropEffect::FlyFinish);
}

void CollectPropEffect::StartFly(PropId propId, Vec3 fromPos, Vec3 toPos, PropType propType,
                                 Callback<> finish) {
  isDoing = true;
  finishHandle = std::move(finish);
  if (propType != PropType::popUpProp) return FlyFinish();

  Owner().SetActive(true);
  icon->SetPicture(ConfigManager::GetPropIcon(propId));
  icon->UsePixelSize();
  const float seconds = Distance(fromPos, toPos) * durationRatio;
  tweenPos->worldSpace = true;
  tweenPos->from = fromPos;
  tweenPos->to = toPos;
  // A distance of 5 at the ratio 0.1 takes half a second. Equal end points would give zero, so 0.1
  // stands in.
  tweenPos->duration = seconds > 0 ? seconds : 0.1f;
  tweenPos->Replay(true);
  tweenScale->Replay(true);
}

void CollectPropEffect::FlyFinish() {
  isDoing = false;
  Owner().SetActive(false);
  tweenScale->ResetToBeginning();
  // Comes last, so the callback finds the icon hidden and IsDoing false.
  finishHandle();
}

}  // namespace game
