/*
 * Adds sounds to triggers and prop areas. A trigger posts one event when it turns on and another
 * when it turns off, each after the base handling. PropSound subscribes its two lists to the
 * area's use and unuse events, and Describe also exposes its play methods by name.
 */
#include "sound/scene_sounds.h"

#include "gameplay/props/prop_area.h"
#include "sound/audio_ctrl.h"

namespace game::Sonaril {

void TriggerSound::Describe(Type<TriggerSound>& type) {
  type.Extends<TriggerObject>()
      .Field("TurnOnEvent", &TriggerSound::TurnOnEvent)
      .Field("TurnOffEvent", &TriggerSound::TurnOffEvent);
}

void TriggerSound::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  PlaySound(TurnOnEvent);
}

void TriggerSound::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  PlaySound(TurnOffEvent);
}

void PropSound::Describe(Type<PropSound>& type) {
  type.Extends<Component>()
      .Field("useEvents", &PropSound::useEvents)
      .Field("unuseEvent", &PropSound::unuseEvent)
      .Method("PlayUseSound", &PropSound::PlayUseSound)
      .Method("PlayUnUseSound", &PropSound::PlayUnUseSound);
}

void PropSound::PlayUseSound() { AudioCtrl::PlaySound(useEvents, nullptr); }
void PropSound::PlayUnUseSound() { AudioCtrl::PlaySound(unuseEvent, nullptr); }

void PropSound::WhenStarted() {
  const Ref<PropArea> area = Get<PropArea>();
  // Without an area nothing is subscribed, but the two play methods can still be called by name.
  if (!area) return;
  area->UseEvent.Add(this, &PropSound::PlayUseSound);
  area->UnUseEvent.Add(this, &PropSound::PlayUnUseSound);
}

}  // namespace game::Sonaril
