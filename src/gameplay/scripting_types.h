// The classes from which rooms and stories are scripted, and the bag.
#pragma once

#include "game.h"

namespace game {

void RegisterScripting(TypeRegistry& types);

}  // namespace game
