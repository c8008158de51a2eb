#include <SDL.h>

#include "engine/platform/sdl/window.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/render/types.h"
#include "support/built_content.h"
#include "support/scene_test.h"

namespace engine {
namespace {

// A real window's painting, with SDL's own painter on a window that shows nowhere.
class PainterTest : public SceneTest {
 protected:
  PainterTest() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    window = OpenWindow({"test", {960, 540}});
    Window::Install(*window);
    RegisterRender(types);
    MountBuiltContent();
    Drawing::Start();
  }
  ~PainterTest() override { runtime.reset(); }

  // What the window shows there, of the 1920 x 1080 screen, which it shows at half size.
  Pixel Shown(int x, int y) {
    Drawing::Present();
    SDL_Surface* surface = SDL_GetWindowSurface(SdlWindowOf(*window));
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y / 2 * surface->pitch;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x / 2], surface->format, &r, &g, &b);
    return {r, g, b, 255};
  }

  std::unique_ptr<Window> window;
};

// A shot that brings two large pictures holds the pixels of one at a time: only one is decoded
// while the shot is covered, and the first frame that shows the shot shows both whole.
TEST_F(PainterTest, LargePicturesThatArriveTogetherAreDecodedOneAtATimeAndShowAtOnce) {
  Load(R"(- { name: Eye, Camera: { main: true } }
- name: Shot
  active: false
  children:
    - { name: Left, at: [-9.6, 0], Sprite: { picture: Rooms/1 } }
    - { name: Right, at: [9.6, 0], Sprite: { picture: Rooms/2 } }
- { name: Curtain, Sprite: { size: [30, 20], color: "#000000", order: 1 } })");
  At("Shot")->SetActive(true);
  Step();
  const auto left = Texture::Open("Rooms/1"), right = Texture::Open("Rooms/2");
  EXPECT_NE(left->IsDecoding() || left->IsDecoded(), right->IsDecoding() || right->IsDecoded());

  At("Curtain")->SetActive(false);
  Step();
  // Neither shows the curtain's black or the background: each is painted.
  for (const int x : {300, 1800}) {
    const Pixel shown = Shown(x, 500);
    EXPECT_GT(shown.r + shown.g + shown.b, 150) << x;
  }
}

}  // namespace
}  // namespace engine
