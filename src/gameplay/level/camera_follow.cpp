/*
 * Eases objects toward a target by a fraction of the remaining way per physics step. CameraFollow
 * keeps a scroll point that the target drags along by the edge of a dead zone, eases the owner
 * toward that point, then limits the result to the walk zone. UpdateWalkZone sets that limit and
 * switches the following on or off with it. FollowTarget shares the easing but has neither dead
 * zone nor limit.
 */
#include "gameplay/level/camera_follow.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace game {
namespace {

// Where a follower stands after one more step toward the goal, on the axes it follows.
template <class Follower>
Vec3 Eased(const Follower& follower, Vec3 goal) {
  const Vec3 from = follower.Owner().Position();
  // With a speed of 5 and a step of 0.02 s, a tenth of the remaining way is covered. The clamp
  // caps the fraction at 1, so a high speed lands on the goal and cannot overshoot it.
  const Vec3 to = Lerp(from, goal, Clamp01(follower.tweenSpeed * Time::kFixedStep));
  return {follower.followX ? to.x : from.x, follower.followY ? to.y : from.y,
          follower.followZ ? to.z : from.z};
}

Vec2 Within(Vec2 point, Vec2 low, Vec2 high) {
  return {Clamp(point.x, low.x, high.x), Clamp(point.y, low.y, high.y)};
}

}  // namespace

void CameraFollow::Describe(Type<CameraFollow>& type) {
  type.Extends<BaseObject>()
      .Field("devWidth", &CameraFollow::devWidth)
      .Field("target", &CameraFollow::target)
      .Field("tweenSpeed", &CameraFollow::tweenSpeed)
      .Field("distanceToTarget", &CameraFollow::distanceToTarget)
      .Field("distanceWithFace", &CameraFollow::distanceWithFace)
      .Field("deadZone", &CameraFollow::deadZone)
      .Field("followX", &CameraFollow::followX)
      .Field("followY", &CameraFollow::followY)
      .Field("followZ", &CameraFollow::followZ)
      .Field("showArea", &CameraFollow::showArea)
      .Field("thisCamera", &CameraFollow::thisCamera)
      .Field("walkZone", &CameraFollow::walkZone)
      .Method("UpdateWalkZone", &CameraFollow::UpdateWalkZone)
      .Method("Release", &CameraFollow::Release);
}

void CameraFollow::OnCreate() {
  // The place at creation is where a later `resetPosition` puts the owner back.
  cachePos = Owner().Position();
  if (!thisCamera) thisCamera = Get<Camera>();
}

float CameraFollow::DevHeight() const { return thisCamera->size; }

void CameraFollow::UpdateWalkZone(Ref<Collider> coll, bool resetPosition) {
  if (resetPosition) Owner().SetPosition(cachePos);
  SetEnabled(static_cast<bool>(coll));
  walkZone = coll ? coll->Bounds() : Rect{};
  // A zone smaller than the view grows right and up from its minimum, or the lower limit in
  // FixedUpdate would exceed the upper. With a half view of 8, a zone from 0 to 10 becomes 0 to
  // 16. This reads the camera's size, so `thisCamera` must be set by now.
  if (coll) walkZone = walkZone.Including(walkZone.min + Vec2{DevWidth(), DevHeight()} * 2);
}

void CameraFollow::Release(bool resetPosition) {
  target = nullptr;
  UpdateWalkZone(nullptr, resetPosition);
}

void CameraFollow::FixedUpdate() {
  if (!target || !thisCamera) return;
  Vec3 offset = distanceToTarget;
  if (distanceWithFace) offset.x *= target->LocalScale().x;
  const Vec3 goal = target->Position() + offset;
  // With a dead zone of 2 and the goal at 10, a scroll point at 5 is pulled to 8. If the goal then
  // returns to 9, the point stays at 8.
  scrollPos = Within(scrollPos, goal.xy() - deadZone, goal.xy() + deadZone);
  Vec3 position = Eased(*this, {scrollPos, goal.z});
  if (walkZone != Rect{}) {
    const Vec2 half{DevWidth(), DevHeight()};
    // The camera's centre stays half a view inside the zone, widened by `showArea`. This comes
    // after the easing, so it also binds axes that are not followed.
    position = {Within(position.xy(), walkZone.min + half - showArea.min,
                       walkZone.max - half + showArea.max),
                position.z};
  }
  if (position != Owner().Position()) Owner().SetPosition(position);
}

namespace Zubworks {

void FollowTarget::Describe(Type<FollowTarget>& type) {
  type.Extends<BaseObject>()
      .Field("target", &FollowTarget::target)
      .Field("tweenSpeed", &FollowTarget::tweenSpeed)
      .Field("offset", &FollowTarget::offset)
      .Field("followX", &FollowTarget::followX)
      .Field("followY", &FollowTarget::followY)
      .Field("followZ", &FollowTarget::followZ);
}

void FollowTarget::FixedUpdate() {
  if (target) Owner().SetPosition(Eased(*this, target->Position() + offset));
}

}  // namespace Zubworks
}  // namespace game
