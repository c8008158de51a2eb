// Kinds of floor. The names are also the values of the footstep sound switch.
#pragma once

#include "engine/core/enum.h"

namespace game {

ENGINE_ENUM(AreaType, none, Concrete, Carpet, Wood, Dirt);

}  // namespace game
