// Objects that ease after a target in the physics step.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game {

struct CamFollowParam {
  float tweenSpeed = 5;
  Vec3 distanceToTarget{0, 0, -10};
  bool distanceWithFace = false;  // The offset's x follows the target's facing and size.
  Vec2 deadZone{2, 2};            // Half the box in which the target may move unfollowed.
};

class CameraFollow : public BaseObject, public CamFollowParam {
 public:
  static void Describe(Type<CameraFollow>& type);

  void SetProperty(const CamFollowParam& param) { CamFollowParam::operator=(param); }
  // Keeps the view within the collider's bounds. With none the camera stops following.
  void UpdateWalkZone(Ref<Collider> coll, bool resetPosition);
  void Release(bool resetPosition);
  // Half the view, in world units.
  float DevWidth() const { return devWidth / 2 / kPixelsPerUnit; }
  float DevHeight() const;

  float devWidth = 1920;
  Ref<Object> target;
  bool followX = true, followY = true, followZ = true;
  Rect showArea;  // How far the view may pass the zone: left, bottom, right, top.
  Ref<Camera> thisCamera;
  Rect walkZone;  // All zero sets no limit.

 protected:
  void OnCreate() override;
  void FixedUpdate() override;

 private:
  Vec2 scrollPos;
  Vec3 cachePos;
};

namespace Zubworks {

class FollowTarget : public BaseObject {
 public:
  static void Describe(Type<FollowTarget>& type);

  Ref<Object> target;
  float tweenSpeed = 10;
  Vec3 offset;
  bool followX = true, followY = true, followZ = true;

 protected:
  void FixedUpdate() override;
};

}  // namespace Zubworks
}  // namespace game
