// Makes objects from scene data. No hook runs: they stay dormant until their root is activated.
#pragma once

#include "engine/scene/reader.h"

namespace engine {

// All objects and components exist before the first field is read, so references may point
// anywhere.
void BuildObjects(const Data& objects, Object& root, Reader::Job& job);

}  // namespace engine
