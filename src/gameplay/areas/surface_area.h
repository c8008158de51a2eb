// Regions of a floor that tell whoever stands on them what they are made of.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "shell/base/base_object.h"
#include "sound/area_type.h"

namespace game {

class AnimationObject;

class PhyEffectorArea : public BaseObject, public ContactHandler {
 public:
  static void Describe(Type<PhyEffectorArea>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;
  static Ref<AnimationObject> GetPhyObj(const Object& object);

  // Off reacts to collisions instead.
  bool isTrigger = true;

 protected:
  virtual bool IsTrigger(const Object& object) const { return isTrigger; }
  virtual bool IsCollisiton(const Object& object) const { return !isTrigger; }
  virtual void OnEffectorEnter(AnimationObject& obj) {}
  virtual void OnEffectorExit(AnimationObject& obj) {}

 private:
  void Report(const Collider& other, void (PhyEffectorArea::*hook)(AnimationObject&));
};

class SurfaceArea : public PhyEffectorArea {
 public:
  static void Describe(Type<SurfaceArea>& type);

  AreaType areaType = AreaType::none;

 protected:
  void OnCreate() override { isTrigger = true; }
  void OnEffectorEnter(AnimationObject& obj) override;
  void OnEffectorExit(AnimationObject& obj) override;
};

// Gives all colliders of its object one material.
class MapCollider : public BaseObject {
 public:
  static void Describe(Type<MapCollider>& type);

  PhysicsMaterial material;

 protected:
  void OnCreate() override;
};

}  // namespace game
