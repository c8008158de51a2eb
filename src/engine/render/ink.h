// Where a picture is not clear. A sparse picture that moves, such as a few ripples over a lake,
// changes only the pixels near its ink, not all of its box.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Image;

// A few boxes, of the picture's 0 to 1 square and y up, that hold every pixel that is not clear
// and a pixel round each, for filtering. Coarse, so that there are few: none for a clear picture,
// one for an opaque one.
std::vector<Rect> FindInk(const Image& image);

}  // namespace engine
