// A circle or a polygon placed in the world, and the tests between two of them.
#pragma once

#include <optional>

#include "engine/physics/polygon.h"

namespace engine {

class Shape {
 public:
  Shape() = default;  // Empty: it touches nothing.
  explicit Shape(Scratch<Vec2> outline);
  Shape(Vec2 centre, float radius);

  const Rect& Bounds() const { return bounds_; }
  // A circle's outline is a polygon just around it.
  Scratch<Vec2> Outline() const;
  Shape Moved(Vec2 by) const;
  // A polygon grows as its bounding box.
  Shape Grown(float by) const;

  // Points on the edge count as inside.
  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& other) const;
  // How far along the segment (0 to 1) it first meets the shape; 0 when it starts inside.
  std::optional<float> Cast(Vec2 from, Vec2 to) const;

  // The move that takes this shape out of `solid`, or back into `fence`; zero when none is needed.
  // A polygon is pushed as its bounding box.
  Vec2 PushOutOf(const Shape& solid) const { return Push(solid, false); }
  Vec2 PushInto(const Shape& fence) const { return Push(fence, true); }

 private:
  bool IsCircle() const { return radius_ > 0; }
  bool IsEmpty() const { return !IsCircle() && outline_.empty(); }
  Vec2 AnyPoint() const { return IsCircle() ? bounds_.Center() : outline_.front(); }
  Vec2 Push(const Shape& other, bool inward) const;
  // Calls `test` with the circle, or with each edge, until it returns true.
  template <class Test>
  bool AnyPiece(Test test) const;

  Scratch<Vec2> outline_;
  float radius_ = 0;
  Rect bounds_;
};

}  // namespace engine
