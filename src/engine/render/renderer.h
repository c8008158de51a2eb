// The base of every component that draws, and the order in which they draw.
#pragma once

#include <compare>
#include <cstdint>

#include "engine/scene/bounded.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// Greater ones are drawn later, so they lie on top.
struct SortKey {
  int layer = 0;
  int order = 0;
  int depth = 0;
  float nearness = 0;   // Minus z.
  uint32_t serial = 0;  // Among equals, what is written later in the scene wins.
  auto operator<=>(const SortKey&) const = default;
};

// For a component that wants to know when the renderer on its own object comes into the view of
// some camera, and when it has left them all.
class VisibilityHandler {
 public:
  virtual ~VisibilityHandler() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

// Saves naming a sorting layer on each renderer below: those left on the default one take this.
class SortingScope : public Component {
 public:
  static void Describe(Type<SortingScope>& type);

  SortingLayer sortingLayer;
};

// The renderers below show only inside this box.
class ClipScope : public Component {
 public:
  static void Describe(Type<ClipScope>& type);

  Rect WorldBox() const { return Owner().LocalToWorld().Bounds(Rect::Around(offset, size)); }

  Vec2 size{1, 1};
  Vec2 offset;
};

// A subclass that overrides `WhenCreated`, `WhenEnabled` or `WhenDisabled` calls the one here.
class Renderer : public Component, public Bounded {
 public:
  static void Describe(Type<Renderer>& type);

  Renderer();

  // Called once a frame for each camera that sees the object's layer. Must not change the scene.
  virtual void Draw(DrawList& list) = 0;
  Rect LocalBounds() const override { return {}; }
  Rect WorldBounds() const { return Owner().LocalToWorld().Bounds(LocalBounds()); }

  SortKey Key() const { return {sortingLayer.rank, order, depth, -Owner().Position().z, serial_}; }
  // What to draw with: the colour, faded.
  Color Tint() const { return color.WithAlpha(color.a * fade); }

  SortingLayer sortingLayer;
  int order = 0;
  int depth = 0;  // Breaks ties in `order`.
  Color color;
  float fade = 1;  // For fading a whole group without losing each member's own alpha.

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class Drawing;
  void SetVisible(bool visible);

  Ref<ClipScope> clip_;
  uint32_t serial_;
  bool visible_ = false;  // Whether any of it was in view in the last frame.
  bool listed_ = false;
};

}  // namespace engine
