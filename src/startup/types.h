// The components that start the game and join its subsystems up: the splash, the start-up module,
// the login page, the platform bridges and the developer tools.
#pragma once

#include "game.h"

namespace game {

void RegisterStartup(TypeRegistry& types);

}  // namespace game
