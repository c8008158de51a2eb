/*
 * Answers point, area, circle and line queries by asking every enabled collider on the mask's
 * layers for a rank and sorting the hits by it. The overlap queries rank by the owner's z, the
 * line queries by how far along the segment the shape is met. Nothing is indexed, so the cost
 * grows with the number of enabled colliders.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// An endless ray is cut here: far beyond any scene, yet short enough to keep its precision.
constexpr float kLongestRay = 1e4f;

// `rank` gives none for a collider that is missed.
template <class Rank>
Physics::Hits Ranked(LayerMask mask, Rank rank) {
  Scratch<std::pair<float, Collider*>> found;
  for (Collider* collider : Collider::All()) {
    if (!mask.Has(collider->Owner().Layer())) continue;
    if (const std::optional<float> place = rank(*collider)) found.emplace_back(*place, collider);
  }
  // Colliders of equal rank stay in the order they were enabled, so the sort used here must be
  // stable.
  InsertionSort(found, [](const auto& a, const auto& b) { return a.first < b.first; });
  Physics::Hits hits;
  for (const auto& entry : found) hits.emplace_back(entry.second);
  return hits;
}

std::optional<float> DepthIf(bool hit, const Collider& collider) {
  return hit ? std::optional(collider.Owner().Position().z) : std::nullopt;
}

Physics::Hits Overlapping(const Shape& shape, LayerMask mask) {
  return Ranked(mask, [&shape](const Collider& collider) {
    return DepthIf(collider.WorldShape().Overlaps(shape), collider);
  });
}

}  // namespace

Physics::Hits Physics::AtPoint(Vec2 point, LayerMask mask) {
  return Ranked(mask, [point](const Collider& collider) {
    return DepthIf(collider.Contains(point), collider);
  });
}

Physics::Hits Physics::InArea(const Rect& area, LayerMask mask) {
  return Overlapping(Shape(Corners(area)), mask);
}

Physics::Hits Physics::InCircle(Vec2 centre, float radius, LayerMask mask) {
  return Overlapping({centre, radius}, mask);
}

Physics::Hits Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
  // A miss gives no fraction and so drops out; a start inside the shape ranks 0.
  return Ranked(
      mask, [from, to](const Collider& collider) { return collider.WorldShape().Cast(from, to); });
}

Physics::Hits Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  // The direction's own length plays no part: (0, 5) with length 3 ends 3 units from the origin.
  return Linecast(origin, origin + direction.Normalized() * std::min(length, kLongestRay), mask);
}

}  // namespace engine
