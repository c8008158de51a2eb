// Queries over the enabled colliders on the layers of a mask.
#pragma once

#include "engine/core/scratch.h"
#include "engine/physics/collider.h"

namespace engine {

class Physics {
 public:
  using Hits = Scratch<Ref<Collider>>;

  // Nearest to the camera (smallest z) first, then in the order they were enabled.
  static Hits AtPoint(Vec2 point, LayerMask mask = LayerMask::All());
  static Hits InArea(const Rect& area, LayerMask mask = LayerMask::All());
  static Hits InCircle(Vec2 centre, float radius, LayerMask mask = LayerMask::All());

  // In the order they are met, beginning with those that hold the start.
  static Hits Linecast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::All());
  static Hits Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = LayerMask::All());
};

}  // namespace engine
