/*
 * Passes physical contacts on to the AnimationObject that made them. A contact goes through the
 * trigger or the collision gate, then Report looks up the AnimationObject and calls the enter or
 * exit hook, where SurfaceArea hands over its areaType. MapCollider stands apart and only sets
 * materials.
 */
#include "gameplay/areas/surface_area.h"

#include "gameplay/actors/actor.h"

namespace game {

void PhyEffectorArea::Describe(Type<PhyEffectorArea>& type) {
  type.Extends<BaseObject>().Field("isTrigger", &PhyEffectorArea::isTrigger);
}

Ref<AnimationObject> PhyEffectorArea::GetPhyObj(const Object& object) {
  return object.Get<AnimationObject>();
}

void PhyEffectorArea::Report(const Collider& other,
                             void (PhyEffectorArea::*hook)(AnimationObject&)) {
  // An object without an AnimationObject is ignored. The call through the member pointer is still
  // virtual, so a subclass's override runs.
  if (const Ref<AnimationObject> obj = GetPhyObj(other.Owner())) (this->*hook)(*obj);
}

void PhyEffectorArea::OnTriggerEnter(Collider& other) {
  if (IsTrigger(other.Owner())) Report(other, &PhyEffectorArea::OnEffectorEnter);
}

void PhyEffectorArea::OnTriggerExit(Collider& other) {
  if (IsTrigger(other.Owner())) Report(other, &PhyEffectorArea::OnEffectorExit);
}

void PhyEffectorArea::OnCollisionEnter(Collider& other) {
  if (IsCollisiton(other.Owner())) Report(other, &PhyEffectorArea::OnEffectorEnter);
}

void PhyEffectorArea::OnCollisionExit(Collider& other) {
  if (IsCollisiton(other.Owner())) Report(other, &PhyEffectorArea::OnEffectorExit);
}

void SurfaceArea::Describe(Type<SurfaceArea>& type) {
  type.Extends<PhyEffectorArea>().Field("areaType", &SurfaceArea::areaType);
}

void SurfaceArea::OnEffectorEnter(AnimationObject& obj) { obj.EnterArea(areaType); }

void SurfaceArea::OnEffectorExit(AnimationObject& obj) { obj.ExitArea(areaType); }

void MapCollider::Describe(Type<MapCollider>& type) {
  type.Extends<BaseObject>().Field("material", &MapCollider::material);
}

// Runs once, at creation: a later change of the material field does not reach the colliders.
void MapCollider::OnCreate() {
  for (const Ref<Collider>& collider : Owner().GetAll<Collider>()) collider->material = material;
}

}  // namespace game
