// The game's widgets, hover navigation, finger input and key tips, for scene data to name.
#pragma once

#include "game.h"

namespace game {

void RegisterGameWidgets(TypeRegistry& types);

}  // namespace game
