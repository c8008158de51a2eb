// The sound of a puzzle being solved, for the frame that all popups share.
#pragma once

#include "shell/ids.h"
#include "sound/audio_references.h"

namespace game::Sonaril {

// Sounds when the flag of the minigame on or below its object is set while that is on show.
class SolvedSound : public Component {
 public:
  static void Describe(Type<SolvedSound>& type);

  AudioEvent audioEvent;

 protected:
  void WhenCreated() override;

 private:
  void OnUnlockGame(GameId id);
};

}  // namespace game::Sonaril
