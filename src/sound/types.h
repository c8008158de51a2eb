// The components of the sound layer that scene data may name.
#pragma once

#include "game.h"

namespace game {

void RegisterSound(TypeRegistry& types);

}  // namespace game
