// An orthographic camera. It fills the whole screen, centred on its object.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The enabled cameras in drawing order: lowest depth first.
  static const std::vector<Ref<Camera>>& All();
  // The first enabled one that is marked `main`; else none.
  static Ref<Camera> Main();
  // The topmost enabled one that draws the layer; else none.
  static Ref<Camera> ForLayer(Layer layer);

  // Screen points are pixels from the bottom left; viewport points run from 0 to 1.
  Affine View() const;
  Vec2 WorldToScreen(Vec2 world) const { return View().Point(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse().Point(screen); }
  Vec2 ViewportToWorld(Vec2 viewport) const;
  // The part of the world that it shows.
  Rect WorldRect() const;

  float size = 5.4f;  // Half the height that it shows, in units.
  int depth = 0;
  LayerMask mask = LayerMask::All();
  std::optional<Color> clear;  // Covers what the cameras below drew.
  bool main = false;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace engine
