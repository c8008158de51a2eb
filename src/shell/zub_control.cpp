// The facade's answers to whether, and where, the player may act.
#include "gameplay/actors/hero.h"
#include "gameplay/bag/bag_control.h"
#include "gameplay/level/level_control.h"
#include "gameplay/level/object_control.h"
#include "gameplay/level/touch_point_fix.h"
#include "shell/app/zub_manager.h"
#include "shell/base/focus_manager.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {
namespace {

// Null both when there is no level control and when the level has no hero, so callers test the
// result before using it.
Ref<Hero> CurrentHero() {
  return LevelControl::instance() ? LevelControl::instance()->CurrentHero() : nullptr;
}

}  // namespace

bool Zub::ControlEnable() {
  // The hero is tested first, which lets the last condition use it without another check.
  return CurrentHero() && FocusManager::IsFocusType(FocusType::none) &&
         Time::Now() >= heroStuckEndTime() && !IsBagShow() && !ZubManager::IsLoading() &&
         CurrentHero()->ControlEnable();
}

// Without a hero the answer is yes, the opposite of `ControlEnable()`. Focus, an open bag, loading
// and the half-second hold are not considered here either.
bool Zub::IsAllowUseItem() { return !CurrentHero() || CurrentHero()->ControlEnable(); }

bool Zub::CanPause() { return !FocusManager::IsFocusType(FocusType::miniGame); }

bool Zub::IsBagShow() { return BagControl::Instance() && BagControl::Instance()->IsBagShow(); }

// Only raises a request for the opposite state. With no bag control `IsBagShow()` is false, so the
// request is to show.
void Zub::ShowOrCloseBag() { ShowBag(!IsBagShow()); }

bool Zub::IsUICanControl() { return isUICanControl() && !ZubManager::IsLoading(); }

void Zub::MoveToScreenPos(Vec2 screenPos) {
  const Vec3 world = ZubTool::GetWorldPos(screenPos);
  const Ref<Object> object = GetObjectByScreenPos(screenPos);
  const Ref<TouchPointFix> fix = object ? object->Get<TouchPointFix>() : nullptr;
  // Without a fix under the point, the hero is sent to the tapped world position itself.
  MoveTo(fix ? fix->GetNearestPos(world) : world);
}

Ref<Object> Zub::GetObjectByScreenPos(Vec2 screenPos) {
  return GetObjectByScreenPos(screenPos, nullptr, ObjectControl::instance()->touchFixLayer);
}

Ref<Object> Zub::GetObjectByScreenPos(Vec2 screenPos, Ref<Camera> camera, LayerMask layer) {
  return ZubTool::PickObject2D(screenPos, camera, layer);
}

}  // namespace game
