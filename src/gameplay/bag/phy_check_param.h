// A shape, anchored to an object, with which to ask what lies in the room at that place.
#pragma once

#include <vector>

#include "game.h"

namespace engine {
class Collider;
}

namespace game {

struct PhyCheckParam {
  ENGINE_MEMBER_ENUM(PhysicsType, Line, Circle, Rectange, None);

  static void Describe(Type<PhyCheckParam>& type);

  // In the room's space.
  Vec2 Anchor() const;
  // The shape is never mirrored, whichever way its target faces.
  static float Face() { return 1; }
  Vec2 Center() const { return Anchor() + center; }
  Vec2 LineFrom() const { return Center(); }
  Vec2 LineTo() const { return Anchor() + lineTo; }
  Vec2 BoxSize() const { return size; }

  Ref<Object> CheckHit(PhysicsType type) const;
  bool CheckHit() const { return static_cast<bool>(CheckHit(checkType)); }
  std::vector<Ref<Object>> CheckHitList(PhysicsType type) const;
  std::vector<Ref<Object>> CheckHitList() const { return CheckHitList(checkType); }
  std::vector<Ref<Collider>> LineCheck() const;

  LayerMask checkLayer;
  Ref<Object> target;
  bool isUITarget = false;
  PhysicsType checkType = PhysicsType::Rectange;
  Vec2 center, lineTo{1, 0};
  float radius = 1;
  Vec2 size{1, 1};
};

}  // namespace game
