// Paints a draw list without a graphics card, the same way on every machine.
#pragma once

#include "engine/render/image.h"

namespace engine {

class DrawList;

Image Rasterize(const DrawList& list);

}  // namespace engine
