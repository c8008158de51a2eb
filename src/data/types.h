// The components of the data layer.
#pragma once

#include "game.h"

namespace game {

void RegisterData(TypeRegistry& types);

}  // namespace game
