// The components of the puzzles and their popups.
#pragma once

#include "game.h"

namespace game {

void RegisterMinigames(TypeRegistry& types);

}  // namespace game
