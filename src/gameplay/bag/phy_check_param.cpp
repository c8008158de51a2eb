/*
 * Turns a shape anchored to an object into a physics query and returns the owners of the colliders
 * found. CheckHitList picks the query by type, and CheckHit takes the first entry of its result.
 */
#include "gameplay/bag/phy_check_param.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "shell/util/zub_tool.h"

namespace game {

void PhyCheckParam::Describe(Type<PhyCheckParam>& type) {
  type.Field("checkLayer", &PhyCheckParam::checkLayer)
      .Field("target", &PhyCheckParam::target)
      .Field("isUITarget", &PhyCheckParam::isUITarget)
      .Field("checkType", &PhyCheckParam::checkType)
      .Field("center", &PhyCheckParam::center)
      .Field("lineTo", &PhyCheckParam::lineTo)
      .Field("radius", &PhyCheckParam::radius)
      .Field("size", &PhyCheckParam::size);
}

Vec2 PhyCheckParam::Anchor() const {
  // Without a target the anchor is the origin, so the offsets act as room coordinates.
  if (!target) return {};
  return (isUITarget ? ZubTool::UIToWorldPosition(target->Position()) : target->Position()).xy();
}

std::vector<Ref<Collider>> PhyCheckParam::LineCheck() const {
  // Both ends are offsets from the anchor, not from each other. Anchor (2, 3), center (0, 1) and
  // lineTo (1, 0) give a line from (2, 4) to (3, 3).
  return Physics::Linecast(LineFrom(), LineTo(), checkLayer);
}

std::vector<Ref<Object>> PhyCheckParam::CheckHitList(PhysicsType type) const {
  std::vector<Ref<Collider>> hits;
  switch (type) {
    case PhysicsType::Line: hits = LineCheck(); break;
    case PhysicsType::Circle: hits = Physics::InCircle(Center(), radius, checkLayer); break;
    case PhysicsType::Rectange:
      hits = Physics::InArea(Rect::Around(Center(), BoxSize()), checkLayer);
      break;
    case PhysicsType::None: break;
  }
  std::vector<Ref<Object>> objects;
  // One entry for each collider, so an object hit through two of them is listed twice.
  for (const Ref<Collider>& hit : hits) objects.emplace_back(&hit->Owner());
  return objects;
}

Ref<Object> PhyCheckParam::CheckHit(PhysicsType type) const {
  return ZubTool::GetValueFromArray(CheckHitList(type), 0);
}

}  // namespace game
