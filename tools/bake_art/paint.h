// Turns a drawing into a baked picture: renders it, wobbles it, lays wash and grain over it, crops
// it.
#pragma once

#include <string>

#include "sheet.h"

namespace bake {

// The bytes of the picture's file. Throws std::runtime_error. Safe on any thread.
std::string Paint(const Drawing& drawing);

}  // namespace bake
