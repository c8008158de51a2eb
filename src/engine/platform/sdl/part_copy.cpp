// Kept apart: the X headers define names such as None and Status.
#include "engine/platform/sdl/part_copy.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Calls a GLX function found at run time. The display and window belong to SDL, so this must not
// outlive the window.
class GlxPartCopy final : public PartCopy {
 public:
  using CopySubBuffer = void (*)(Display*, Window, int, int, int, int);

  GlxPartCopy(Display* display, Window window, CopySubBuffer copy)
      : display_(display), window_(window), copy_(copy) {}

  // With a window 720 high, a box at y 100 and 50 high starts at row 570 from the bottom.
  void Show(const SDL_Rect& box, int windowHeight) override {
    // GL counts rows from the bottom.
    copy_(display_, window_, box.x, windowHeight - box.y - box.h, box.w, box.h);
  }

 private:
  Display* display_;
  Window window_;
  CopySubBuffer copy_;
};

// Finds a whole word in a list parted by spaces. A longer name that merely contains the word is
// passed over, and a null list holds nothing.
bool HasWord(const char* list, const char* word) {
  const size_t length = std::strlen(word);
  for (const char* at = list; at && (at = std::strstr(at, word)); at += length) {
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

}  // namespace

// Only SDL's "opengl" renderer on X11 has a GLX window to copy in, so the renderer and the window
// system are checked before GLX is asked for anything.
std::unique_ptr<PartCopy> FindPartCopy(SDL_Window& window, SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  SDL_SysWMinfo system;
  // SDL fills the struct only when it carries the version the caller was built with.
  SDL_VERSION(&system.version);
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
      !SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  // Looking a function up succeeds whether or not the driver has it; its extension says.
  using QueryExtensions = const char* (*)(Display*, int);
  const auto extensions =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  Display* display = system.info.x11.display;
  if (!extensions ||
      !HasWord(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) {
    return nullptr;
  }
  const auto copy =
      reinterpret_cast<GlxPartCopy::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy) return nullptr;
  return std::make_unique<GlxPartCopy>(display, system.info.x11.window, copy);
}

#else

std::unique_ptr<PartCopy> FindPartCopy(SDL_Window&, SDL_Renderer&) { return nullptr; }

#endif

}  // namespace engine
