// Plain geometry on closed outlines, which may be concave and wind either way.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scratch.h"

namespace engine {

using Polygon = std::vector<Vec2>;

Scratch<Vec2> Corners(const Rect& rect);
Rect BoundsOf(std::span<const Vec2> outline);

// Even-odd rule; a point exactly on the outline may fall either way.
bool Encloses(std::span<const Vec2> outline, Vec2 point);
Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point);
Vec2 ClosestOnOutline(std::span<const Vec2> outline, Vec2 point);

// A segment through a corner of an outline crosses exactly one of the two edges there when it
// passes to the other side.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// Why the points make no usable outline, or null when they do.
const char* PolygonFault(std::span<const Vec2> outline);

}  // namespace engine
