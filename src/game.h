// Opens every game header: the engine's core, with its names usable inside `namespace game`.
#pragma once

#include "engine/engine.h"

namespace game {
using namespace engine;
}
