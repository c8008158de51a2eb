// The requests and notices of the facade.
#include "shell/zub.h"

#include "engine/input/input.h"
#include "engine/navigation/navigation_map.h"

namespace game {

void Zub::PlayAction(Ref<ActionClip> clip) { On_PlayActionHandle().Raise(clip); }
void Zub::GotoLevel(const LevelProperty& property) { On_GotoLevelHandle().Raise(property); }
void Zub::PreloadLevel(const std::string& level) { On_PreloadLevelHandle().Raise(level); }
void Zub::MoveTo(Vec3 pos) { On_MoveToHandle().Raise(pos); }
void Zub::MoveAxis(float hAxis, float vAxis) { On_MoveAxisHandle().Raise(hAxis, vAxis); }
void Zub::StopWalking() { On_StopWakingHandle().Raise(); }
void Zub::ShowBag(bool show) { On_ShowBagHandle().Raise(show); }
void Zub::PlayDoInvaildAction() { On_DoInvaildHandle().Raise(); }
void Zub::ReSort() { On_SortChangedHandle().Raise(); }
void Zub::ShowMenuFinger() { On_ShowFingerHandle().Raise(); }
void Zub::DeviceChangedHandle() { On_DeviceChangedHandle().Raise(); }

void Zub::JustCollectProp(PropId propId, Vec3 fromPos, PropType propType) {
  On_CollectPropHandle().Raise(propId, fromPos, propType);
}

// A notice that arrives while `isMiniGameUnlocking` is set is dropped, not queued. When the flag
// clears, listeners hear nothing until this is called again.
void Zub::UpdateTipState() {
  if (!isMiniGameUnlocking()) On_UpdateTipHandle().Raise();
}

void Zub::SetNavCollider(bool isTrigger) {
  // Stored before the raise because `On_SetNavHandle` carries no argument: a listener has to read
  // the new value through `IsNavCollTrigger()`.
  isNavCollTrigger() = isTrigger;
  On_SetNavHandle().Raise();
}

void Zub::ForceUpdateNavMap() {
  if (const Ref<NavigationMap> map = NavigationMap::Current()) map->Regenerate();
}

// `ControlEnable()` compares the clock with this end time. A call at 10.0 blocks control until
// 10.5, and a second call at 10.2 moves the end to 10.7, so calls restart the wait and do not add
// up.
void Zub::DelayTakeOverControl() { heroStuckEndTime() = Time::Now() + 0.5; }

void Zub::Init() {
  // Sets the flag and tests its old value in one step, so a second call adds no second set of
  // handlers.
  if (std::exchange(isInit(), true)) return;
  const auto changed = [](const Gamepad*) { DeviceChangedHandle(); };
  Input::On_ActivePadChanged().Add(changed);
  Input::On_PadAttached().Add(changed);
  Input::On_PadDetached().Add(changed);
}

}  // namespace game
