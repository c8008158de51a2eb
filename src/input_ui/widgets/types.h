// The game's widgets, hover navigation and screen fits, for scene data to name.
#pragma once

#include "game.h"

namespace game {

void RegisterGameWidgets(TypeRegistry& types);

}  // namespace game
