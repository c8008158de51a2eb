/*
 * Places circles and polygons in the world and tests them through Box2D's collision routines,
 * without a Box2D world. A polygon is handled as separate edges, which lets it be concave but
 * leaves it hollow, so overlap and cast first ask whether a point lies inside. Pushing works on a
 * circle or a bounding box, moved off one edge of the other shape after another until nothing
 * moves.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kOnEdge = 1e-5f;
constexpr int kCircleSides = 16;
// A push off one edge can lead into the next; a few rounds settle any corner a room has.
constexpr int kPushRounds = 4;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
b2Transform At(Vec2 position = {}) { return {ToBox2D(position), b2Rot(0)}; }

b2EdgeShape Edge(Vec2 from, Vec2 to) {
  b2EdgeShape edge;
  edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
  // Box2D gives edges and boxes a thin skin; without it, contact is measured at the true outline.
  edge.m_radius = 0;
  return edge;
}

b2CircleShape Circle(Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBox2D(centre);
  circle.m_radius = radius;
  return circle;
}

Rect Padded(const Rect& rect, float by) {
  return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

// The padding keeps shapes that just touch from being rejected before the finer tests.
bool Apart(const Rect& a, const Rect& b) { return !Padded(a, kOnEdge).Overlaps(b); }

// The move that takes a circle, or with radius 0 a box, off an edge that it straddles.
Vec2 PushOffEdge(const b2EdgeShape& edge, Vec2 centre, float radius, Vec2 size) {
  b2Manifold manifold;
  if (radius > 0) {
    const b2CircleShape circle = Circle({}, radius);
    b2CollideEdgeAndCircle(&manifold, &edge, At(), &circle, At(centre));
  } else {
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    box.m_radius = 0;
    b2CollideEdgeAndPolygon(&manifold, &edge, At(), &box, At(centre));
  }
  if (manifold.pointCount == 0) return {};
  b2WorldManifold contact;
  contact.Initialize(&manifold, At(), 0, At(centre), radius);
  // Separations are negative where the shapes overlap, so the smallest is the deepest: -0.2 and
  // 0.05 give a depth of 0.2. The normal points from the edge to the moved shape.
  const float depth =
      -*std::min_element(contact.separations, contact.separations + manifold.pointCount);
  return depth > kOnEdge ? Vec2{contact.normal.x, contact.normal.y} * depth : Vec2{};
}

}  // namespace

// The bounds are read from the member, not the emptied argument, which relies on `outline_` being
// declared before `bounds_`.
Shape::Shape(Scratch<Vec2> outline) : outline_(std::move(outline)), bounds_(BoundsOf(outline_)) {}

// A radius of 0 makes an empty shape, not a point, because `IsCircle` needs a positive one.
Shape::Shape(Vec2 centre, float radius)
    : radius_(radius), bounds_(Padded({centre, centre}, radius)) {}

template <class Test>
bool Shape::AnyPiece(Test test) const {
  if (IsCircle()) return test(Circle(bounds_.Center(), radius_));
  for (size_t i = 0, last = outline_.size() - 1; i < outline_.size(); last = i++) {
    if (test(Edge(outline_[last], outline_[i]))) return true;
  }
  return false;
}

Scratch<Vec2> Shape::Outline() const {
  if (!IsCircle()) return outline_;
  constexpr float kStep = 2 * kPi / kCircleSides;
  // The corners lie outside the circle so that the sides touch it: radius 1 needs a reach of about
  // 1.02.
  const float reach = radius_ / std::cos(kStep / 2);
  Scratch<Vec2> outline;
  for (int i = 0; i < kCircleSides; ++i) {
    const float angle = kStep * static_cast<float>(i);
    outline.push_back(bounds_.Center() + Vec2{std::cos(angle), std::sin(angle)} * reach);
  }
  return outline;
}

Shape Shape::Moved(Vec2 by) const {
  Shape moved = *this;
  for (Vec2& point : moved.outline_) point += by;
  moved.bounds_ = {bounds_.min + by, bounds_.max + by};
  return moved;
}

Shape Shape::Grown(float by) const {
  return IsCircle() ? Shape(bounds_.Center(), radius_ + by) : Shape(Corners(Padded(bounds_, by)));
}

bool Shape::Contains(Vec2 point) const {
  if (IsEmpty() || Apart(bounds_, {point, point})) return false;
  if (IsCircle()) return Distance(point, bounds_.Center()) <= radius_ + kOnEdge;
  return Encloses(outline_, point) || Distance(point, ClosestOnOutline(outline_, point)) <= kOnEdge;
}

bool Shape::Overlaps(const Shape& other) const {
  if (IsEmpty() || other.IsEmpty() || Apart(bounds_, other.bounds_)) return false;
  // Catches a shape wholly inside the other, where no edges meet. One point of each is enough,
  // since a shape partly inside must cross an edge.
  if (Contains(other.AnyPoint()) || other.Contains(AnyPoint())) return true;
  return AnyPiece([&other](const b2Shape& mine) {
    return other.AnyPiece(
        [&mine](const b2Shape& theirs) { return b2TestOverlap(&mine, 0, &theirs, 0, At(), At()); });
  });
}

std::optional<float> Shape::Cast(Vec2 from, Vec2 to) const {
  if (Contains(from)) return 0.0f;
  std::optional<float> nearest;
  AnyPiece([&](const b2Shape& piece) {
    // The nearest hit so far shortens the ray: after a hit at 0.6, a later piece counts only up to
    // 0.6. The test returns false so that no piece is skipped.
    const b2RayCastInput ray{ToBox2D(from), ToBox2D(to), nearest.value_or(1)};
    b2RayCastOutput hit;
    if (piece.RayCast(&hit, ray, At(), 0)) nearest = hit.fraction;
    return false;
  });
  return nearest;
}

Vec2 Shape::Push(const Shape& other, bool inward) const {
  // Being apart ends an outward push, but a shape wholly outside its fence still has to be brought
  // back.
  if (IsEmpty() || other.IsEmpty() || (!inward && Apart(bounds_, other.bounds_))) return {};
  const Scratch<Vec2> wall = other.Outline();
  Vec2 centre = bounds_.Center();
  if (Encloses(wall, centre) != inward) {
    // An edge pushes toward the side the centre is on, so bring the centre across first.
    const Vec2 edge = ClosestOnOutline(wall, centre);
    // Lands 0.001 beyond the nearest edge. Leaving a solid whose side is at x = 4, a centre at 3.5
    // goes to 4.001, and the edge then pushes it further right.
    centre = edge + (edge - centre).Normalized() * (100 * kOnEdge);
  }
  for (int round = 0; round < kPushRounds; ++round) {
    const Vec2 before = centre;
    for (size_t i = 0, last = wall.size() - 1; i < wall.size(); last = i++) {
      // Each edge sees the centre as the previous one left it, so pushes add up without being
      // counted twice.
      centre += PushOffEdge(Edge(wall[last], wall[i]), centre, radius_, bounds_.Size());
    }
    if (centre == before) break;
  }
  return centre - bounds_.Center();
}

}  // namespace engine
