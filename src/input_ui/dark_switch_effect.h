// A page switch that plays the application's camera fade.
#pragma once

#include "shell/effects/screen_effects.h"

namespace game {

class DarkSwithEffect : public BaseSwitchEffect {
 public:
  static void Describe(Type<DarkSwithEffect>& type);

  float effectDuration = 0.2f;
  bool toDark = true;  // Clicks then stay blocked until a fade back to light.

 protected:
  void OnPlayHandle() override;
  void OnStopHandle() override;
};

}  // namespace game
