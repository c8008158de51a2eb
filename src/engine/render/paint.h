// Painting on pixels in memory.
#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

// Blends a line with round ends towards the colour. Points are pixels from the bottom left. The
// edge fades over `radius / hardness` pixels. True when a pixel changed.
bool PaintLine(Vec2 from, Vec2 to, float radius, Color color, float hardness, Image& image);

}  // namespace engine
