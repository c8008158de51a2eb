// Paints draw lists on the window, scaled to fit and letterboxed.
#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

class DrawList;

class WindowPainter {
 public:
  virtual ~WindowPainter() = default;

  virtual void Paint(const DrawList& list) = 0;
  // Puts what was last painted on the screen.
  virtual void Show() = 0;
};

// Throws `Error` when nothing can be drawn on the window.
std::unique_ptr<WindowPainter> MakeWindowPainter(SDL_Window& window);

}  // namespace engine
