// The shapes by which objects are found: by the pointer, by queries and by moving bodies.
// Nothing is cached, so fields and transforms may change at any time.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

struct PhysicsMaterial {
  static void Describe(Type<PhysicsMaterial>& type);

  // How much a body that is pressed against the surface is slowed along it.
  float friction = 0;
};

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  // The enabled colliders of active objects, in the order they were enabled.
  static const std::vector<Collider*>& All();

  virtual Shape WorldShape() const = 0;
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
  // Counts up each time the collider is enabled.
  int Activation() const { return activation_; }

  Vec2 offset;
  // A solid collider pushes out the solid collider of a `Body`, or with `keepsInside` holds it in.
  bool isTrigger = true;
  bool keepsInside = false;
  PhysicsMaterial material;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  Shape ToWorld(Scratch<Vec2> outline) const;

 private:
  int activation_ = 0;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Rect LocalBox() const;
  Shape WorldShape() const override { return ToWorld(Corners(BoxWithoutOffset())); }

  // Zero fits the box to whatever its object draws.
  Vec2 size;

 private:
  Rect BoxWithoutOffset() const;
};

class CircleCollider : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);

  // Stays a circle under an uneven scale, by the larger factor.
  Shape WorldShape() const override;

  float radius = 0.5f;
};

// In scene data `[[x, y], ...]`: three or more points whose edges do not cross.
struct CheckedPolygon : Polygon {
  void Read(Reader& reader, const Data& data);
};

class PolygonCollider : public Collider {
 public:
  static void Describe(Type<PolygonCollider>& type);

  Shape WorldShape() const override { return ToWorld(std::span(points)); }

  CheckedPolygon points;
};

}  // namespace engine
