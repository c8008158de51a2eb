// Sounds of triggers and of prop areas. Both sound on the global sound object.
#pragma once

#include <vector>

#include "shell/base/trigger_object.h"
#include "sound/audio_references.h"

namespace game {
namespace Sonaril {

// Without the multi flags it sounds only when its state changes.
class TriggerSound : public TriggerObject {
 public:
  static void Describe(Type<TriggerSound>& type);

  void PlaySound(const AudioEvent& ae) const { ae.Post(); }

  AudioEvent TurnOnEvent, TurnOffEvent;

 protected:
  void TurnOnHandle() override;
  void TurnOffHandle() override;
};

// Follows the `PropArea` on its object.
class PropSound : public Component {
 public:
  static void Describe(Type<PropSound>& type);

  void PlayUseSound();
  void PlayUnUseSound();

  std::vector<AudioEvent> useEvents, unuseEvent;

 protected:
  void WhenStarted() override;
};

}  // namespace Sonaril

using Sonaril::PropSound;
using Sonaril::TriggerSound;

}  // namespace game
