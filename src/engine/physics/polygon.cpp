/*
 * Tests and measures closed outlines given as a list of corners, with the last joined to the
 * first. Which side of a line a point lies on decides enclosure, crossing and area alike.
 * `PolygonFault` combines these to refuse outlines that the other code could not use.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Far beyond any room or screen, and well inside what the polygon clipper can count.
constexpr float kMaxCoordinate = 1e5f;

// Positive when the point lies left of the line.
double Side(Vec2 from, Vec2 to, Vec2 point) {
  // Twice the signed area of the triangle, in double so that nearly straight corners keep their
  // sign. From (0, 0) to (1, 0), the point (0, 1) gives 1.
  return (double{to.x} - from.x) * (double{point.y} - from.y) -
         (double{to.y} - from.y) * (double{point.x} - from.x);
}

}  // namespace

Scratch<Vec2> Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Rect BoundsOf(std::span<const Vec2> outline) {
  if (outline.empty()) return {};
  Rect bounds{outline.front(), outline.front()};
  for (const Vec2 point : outline) bounds = bounds.Including(point);
  return bounds;
}

bool Encloses(std::span<const Vec2> outline, Vec2 point) {
  bool inside = false;
  // For an empty outline `last` wraps around, but the loop never runs and so never uses it.
  for (size_t i = 0, last = outline.size() - 1; i < outline.size(); last = i++) {
    const Vec2 from = outline[last];
    const Vec2 to = outline[i];
    // Counts the edges that a ray to the right would cross. Taking one end as above and the other
    // as not above makes a corner at the ray's height count once, and skips level edges.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    if ((Side(from, to, point) > 0) == (to.y > from.y)) inside = !inside;
  }
  return inside;
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 along = to - from;
  const float squared = along.SqrLength();
  if (squared == 0) return from;
  // Clamping keeps the result on the segment: from (0, 0) to (4, 0), the point (6, 3) gives 24 /
  // 16 = 1.5, cut to 1, hence (4, 0).
  return from + along * std::clamp(Dot(point - from, along) / squared, 0.0f, 1.0f);
}

Vec2 ClosestOnOutline(std::span<const Vec2> outline, Vec2 point) {
  Vec2 closest = point;
  float least = std::numeric_limits<float>::infinity();
  for (size_t i = 0, last = outline.size() - 1; i < outline.size(); last = i++) {
    const Vec2 candidate = ClosestOnSegment(outline[last], outline[i], point);
    const float squared = (candidate - point).SqrLength();
    if (squared < least) {
      least = squared;
      closest = candidate;
    }
  }
  return closest;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return (Side(a, b, c) > 0) != (Side(a, b, d) > 0) && (Side(c, d, a) > 0) != (Side(c, d, b) > 0);
}

const char* PolygonFault(std::span<const Vec2> outline) {
  const size_t count = outline.size();
  if (count < 3) return "多边形至少需要三个点";
  for (const Vec2 point : outline) {
    if (std::count(outline.begin(), outline.end(), point) > 1) return "多边形有重复的点";
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(point.x) <= kMaxCoordinate && std::abs(point.y) <= kMaxCoordinate)) {
      return "多边形有一个点超出范围";
    }
  }
  double twiceArea = 0;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % count];
    // Sums a fan of triangles from the first corner. A unit square gives 2 or -2 by its winding,
    // and points on one line give 0.
    twiceArea += Side(outline[0], from, to);
    // Edges that share a corner with this one cannot cross it.
    for (size_t j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
      if (SegmentsCross(from, to, outline[j], outline[(j + 1) % count])) {
        return "多边形自相交";
      }
    }
  }
  return std::abs(twiceArea) < 1e-9 ? "多边形没有面积" : nullptr;
}

}  // namespace engine
