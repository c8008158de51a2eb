// SDL's painter of draw lists, which the window makes.
#pragma once

#include <memory>

#include "engine/platform/painter.h"

struct SDL_Window;

namespace engine {

// Throws `Error` when nothing can be drawn on the window.
std::unique_ptr<WindowPainter> MakeSdlPainter(SDL_Window& window);

}  // namespace engine
