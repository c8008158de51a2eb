// Shows parts of what was drawn on the window without swapping its buffers, so that the back
// buffer keeps the whole picture and a frame paints and shows only what changed.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace engine {

class PartCopy {
 public:
  virtual ~PartCopy() = default;
  // Puts a box of the back buffer, in window pixels with y down, on the screen.
  virtual void Show(const SDL_Rect& box, int windowHeight) = 0;
};

// Nothing where the window's GL cannot copy a part of its back buffer to the screen.
std::unique_ptr<PartCopy> FindPartCopy(SDL_Window& window, SDL_Renderer& renderer);

}  // namespace engine
