// The tweens, tween players and timers that scene data may name.
#pragma once

#include "game.h"

namespace game {

void RegisterGameTweens(TypeRegistry& types);

}  // namespace game
