// Lists the actors, areas and level components for scene data.
#pragma once

#include "game.h"

namespace game {

void RegisterWorld(TypeRegistry& types);

}  // namespace game
