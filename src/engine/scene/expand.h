// Resolves `use`, `with`, `each`, `if` and `unless` in scene data, leaving plain object maps.
#pragma once

#include <vector>

#include "engine/io/data.h"

namespace engine {

// Takes one object or a list of them. What is wrong is reported and left out.
std::vector<Data> ExpandObjects(const Data& objects);

}  // namespace engine
