/*
 * Posts a sound when the id of an unlocked game matches a minigame on or below this object.
 */
#include "sound/solved_sound.h"

#include "data/player/user_data.h"
#include "minigames/base/base_mini_game.h"

namespace game::Sonaril {

void SolvedSound::Describe(Type<SolvedSound>& type) {
  type.Extends<Component>().Field("audioEvent", &SolvedSound::audioEvent);
}

void SolvedSound::WhenCreated() { UserData::On_UnlockGame().Add(this, &SolvedSound::OnUnlockGame); }

void SolvedSound::OnUnlockGame(GameId id) {
  // The subscription is made at creation, not on enable, so unlocks that arrive while hidden are
  // turned away here.
  if (!ActiveAndEnabled()) return;
  for (const Ref<BaseMiniGame>& game : Owner().GetAllInChildren<BaseMiniGame>()) {
    if (game->gameId == id) audioEvent.Post();
  }
}

}  // namespace game::Sonaril
