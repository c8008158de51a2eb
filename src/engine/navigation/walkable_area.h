// Floors with obstacles carved out of them, and the shortest ways across what is left.
#pragma once

#include <vector>

#include "engine/physics/polygon.h"

namespace engine {

class WalkableArea {
 public:
  struct Obstacle {
    Polygon outline;
    float inflate = 0;      // Extra distance to keep from it.
    bool inverted = false;  // The outline encloses the walkable side.
  };

  WalkableArea() = default;
  // `margin` is kept free along every edge, of floors and obstacles alike.
  WalkableArea(const std::vector<Polygon>& floors, const std::vector<Obstacle>& obstacles,
               float margin = 0);

  // Points on an edge count as inside.
  bool Contains(Vec2 point) const;
  // The point itself when there is no area at all.
  Vec2 ClosestEdgePoint(Vec2 point) const;
  bool HasLineOfSight(Vec2 from, Vec2 to) const;
  // From `start` to `goal`, both included; empty when there is no way. A start that has strayed
  // outside first steps to the closest edge point.
  std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;

 private:
  // A corner that juts into the area: shortest paths bend nowhere else.
  struct Corner {
    Vec2 position;
    std::vector<size_t> seen;
  };
  struct Fence {
    Polygon outline;
    Rect bounds;
  };

  void LinkCorners();
  bool CrossesFence(Vec2 from, Vec2 to) const;
  std::vector<Vec2> Search(Vec2 start, Vec2 goal) const;

  std::vector<Polygon> outlines_;
  // The outlines grown by a hair. All tests use these, so that a walk along an edge or past a
  // corner never hangs on rounding.
  std::vector<Fence> fences_;
  std::vector<Corner> corners_;
};

}  // namespace engine
