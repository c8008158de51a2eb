// The SDL window under a window, for this folder and its tests, which read what it shows.
#pragma once

#include "engine/platform/window.h"

struct SDL_Window;

namespace engine {

// Null unless OpenWindow made `window`.
SDL_Window* SdlWindowOf(const Window& window);

}  // namespace engine
