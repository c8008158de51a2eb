/*
 * Keeps the list of enabled colliders that bodies and queries walk, and turns each collider's
 * local geometry into a world shape on demand. Enabling and disabling maintain the list; shapes
 * are built anew from the owner's transform at each call.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/scene/bounded.h"

namespace engine {
namespace {

// Holds plain pointers, so a collider must pass through `WhenDisabled` before it is destroyed.
PerRun<std::vector<Collider*>> enabledColliders;

}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
  type.Field("friction", &PhysicsMaterial::friction);
}

void Collider::Describe(Type<Collider>& type) {
  type.Extends<Component>()
      .Field("offset", &Collider::offset)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("keepsInside", &Collider::keepsInside)
      .Field("material", &Collider::material);
}

const std::vector<Collider*>& Collider::All() { return enabledColliders(); }

void Collider::WhenEnabled() {
  // Contacts remember this count, which reveals a collider that was off for a moment between two
  // steps.
  ++activation_;
  enabledColliders().push_back(this);
}

void Collider::WhenDisabled() { std::erase(enabledColliders(), this); }

Shape Collider::ToWorld(Scratch<Vec2> outline) const {
  const Affine& toWorld = Owner().LocalToWorld();
  // The offset is added before the transform, so it turns and scales with the object.
  for (Vec2& point : outline) point = toWorld.Point(point + offset);
  return Shape(std::move(outline));
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Extends<Collider>().Field("size", &BoxCollider::size);
}

// Leaves the offset out because `ToWorld` adds it. With a zero size, the first component with
// non-empty drawn bounds decides.
Rect BoxCollider::BoxWithoutOffset() const {
  if (size != Vec2{}) return Rect::Around({}, size);
  for (const auto& component : Owner().Components()) {
    const auto* drawn = dynamic_cast<const Bounded*>(component.get());
    if (drawn && !drawn->LocalBounds().Empty()) return drawn->LocalBounds();
  }
  return {};
}

Rect BoxCollider::LocalBox() const {
  const Rect box = BoxWithoutOffset();
  return {box.min + offset, box.max + offset};
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Extends<Collider>().Field("radius", &CircleCollider::radius);
}

Shape CircleCollider::WorldShape() const {
  const Affine& toWorld = Owner().LocalToWorld();
  // Under a scale of 2 by 3, radius 0.5 becomes 1.5.
  return {toWorld.Point(offset), radius * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length())};
}

void CheckedPolygon::Read(Reader& reader, const Data& data) {
  Polygon points;
  reader.Read(data, points);
  // The points are read into a local first, so a faulty outline leaves the present one untouched.
  if (const char* fault = PolygonFault(points)) return reader.Fail(data, fault);
  swap(points);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Extends<Collider>().Field("points", &PolygonCollider::points);
}

}  // namespace engine
