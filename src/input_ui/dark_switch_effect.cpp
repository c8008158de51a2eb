/*
 * Plays a screen switch by having ZubManager fade to dark or back to light, as toDark says, over
 * effectDuration.
 */
#include "input_ui/dark_switch_effect.h"

#include "shell/app/zub_manager.h"

namespace game {

void DarkSwithEffect::Describe(Type<DarkSwithEffect>& type) {
  type.Extends<BaseSwitchEffect>()
      .Field("effectDuration", &DarkSwithEffect::effectDuration)
      .Field("toDark", &DarkSwithEffect::toDark);
}

void DarkSwithEffect::OnPlayHandle() {
  BaseSwitchEffect::OnPlayHandle();
  // Both fades report their end through the same callback, so the effect counts as finished only
  // when the manager's fade is.
  const Callback<> finished{this, &DarkSwithEffect::Finished};
  if (toDark) {
    ZubManager::Current()->LightToDark(effectDuration, finished);
  } else {
    ZubManager::Current()->DarkToLight(effectDuration, finished);
  }
}

void DarkSwithEffect::OnStopHandle() {
  BaseSwitchEffect::OnStopHandle();
  ZubManager::Current()->StopDarkEffect();
}

}  // namespace game
