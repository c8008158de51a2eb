// The components of the minor-protection kit and the China edition that scene data may name.
#pragma once

#include "game.h"

namespace game {

void RegisterCompliance(TypeRegistry& types);

}  // namespace game
