// Turns the hand-written skeleton format into `SkeletonData`.
#pragma once

#include "engine/animation/skeleton_data.h"

namespace engine {

// Reports whatever is wrong and leaves it out, so the result can always be played.
SkeletonData ReadSkeleton(Reader& reader, const Data& data);

}  // namespace engine
