// Turns the scene into frames: on the window, or as pixels in memory.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class Damage;
class DrawList;
class Renderer;

class Drawing {
 public:
  // Once a run, before any scene loads. From then on `Phase::Draw` builds the draw list.
  static void Start();
  // Shows the frame just built in the window; without one, or minimised, it does nothing.
  static void Present();

  // The screen as it would look now.
  static Image Capture();
  // What that camera alone sees, off screen; clear where it draws nothing.
  static Image Capture(const Camera& camera);

  // Each frame, once its list is built, with where it differs from the last frame's; a window
  // paints only there. The list's textures are good only while this runs.
  static CallbackList<const DrawList&, const Damage&>& OnPainting();

 private:
  friend class Renderer;
  static void Enlist(Renderer& renderer);
  static void Sort();
  static void DrawView(const Camera& camera, DrawList& list);
  static void Build(DrawList& list);
  static void BuildFrame();
};

}  // namespace engine
