// The components of the application shell.
#pragma once

#include "game.h"

namespace game {

void RegisterShell(TypeRegistry& types);

}  // namespace game
