// Paints a draw list without a graphics card, the same way on every machine.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class DrawList;

Image Rasterize(const DrawList& list);
// Paints the list over `image` inside those areas only (whole pixels, y up as in the list), as
// though it were painted whole.
void Rasterize(const DrawList& list, const std::vector<Rect>& areas, Image& image);

}  // namespace engine
