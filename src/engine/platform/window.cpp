/*
 * Places the screen's picture inside a window's pixels and holds the run's current window, which
 * is the headless one until another is installed.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/platform/diagnostics.h"

namespace engine {
namespace {

struct Windows {
  Window headless;
  Window* installed = nullptr;
};

PerRun<Windows> windows;

}  // namespace

PixelRect Letterbox(PixelSize screen, PixelSize output) {
  // The tighter direction sets the scale: 1920x1080 in 1280x1024 gives 2/3, so 1280x720 with bars
  // of 152 above and below. Both sides of `screen` divide, so neither may be zero.
  const double scale = std::min(static_cast<double>(output.width) / screen.width,
                                static_cast<double>(output.height) / screen.height);
  const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale)));
  return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

Window& Window::Current() {
  return windows().installed ? *windows().installed : windows().headless;
}

void Window::Install(Window& window) { windows().installed = &window; }

// The screen's size stays as it was.
void Window::SetMode(PixelSize size, bool fullscreen) {
  size_ = size;
  fullscreen_ = fullscreen;
}

GraphicsFacts Window::Graphics() const { return {}; }

bool Window::OpenInBrowser(const std::string& url) {
  lastOpenedUrl_ = url;
  return true;
}

}  // namespace engine
