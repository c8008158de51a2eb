/*
 * Moves its owner along a list of points by steering, and reports how the walk ends. A request
 * stores its goal in `primeTarget` and has the map turn it into `activePath`; each fixed step then
 * adjusts `velocity` towards the front point, moves, and drops points as they are passed. An
 * emptied list ends in `OnArrived`, a search without result in `OnInvalid`, and both stop the
 * agent before they tell anyone. With `repath` on, the way is searched again from the current
 * position while walking, so `primeTarget` must hold the goal until the walk ends.
 */
#include "gameplay/actors/role_nav_agent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "shell/zub.h"

namespace game {
namespace {

constexpr float kWaypointReach = 0.05f;  // Squared, like the stopping distance.

}  // namespace

void RoleNavAgent::Describe(Type<RoleNavAgent>& type) {
  type.Extends<Component>()
      .Field("map", &RoleNavAgent::_map)
      .Field("walkSpeed", &RoleNavAgent::walkSpeed)
      .Field("stoppingDistance", &RoleNavAgent::stoppingDistance)
      .Field("mass", &RoleNavAgent::mass)
      .Field("maxForce", &RoleNavAgent::maxForce)
      .Field("lookAheadDistance", &RoleNavAgent::lookAheadDistance)
      .Field("avoidRadius", &RoleNavAgent::avoidRadius)
      .Field("centerOffset", &RoleNavAgent::centerOffset)
      .Field("rotateTransform", &RoleNavAgent::rotateTransform)
      .Field("rotateSpeed", &RoleNavAgent::rotateSpeed)
      .Field("repath", &RoleNavAgent::repath)
      .Field("restrict", &RoleNavAgent::restrict)
      .Field("closerPointOnInvalid", &RoleNavAgent::closerPointOnInvalid);
}

void RoleNavAgent::SetPosition(Vec2 position) {
  // Takes off the offset that `Position` adds, so that both speak of the same point; the depth is
  // kept.
  Owner().SetPosition({position - centerOffset, Owner().Position().z});
}

float RoleNavAgent::RemainingDistance() const {
  float distance = 0;
  Vec2 from = Position();
  // `exchange` hands over the previous point while storing this one: from (0, 0) over (3, 0) to
  // (3, 4) gives 3 + 4 = 7.
  for (const Vec2 point : activePath) distance += Distance(std::exchange(from, point), point);
  return distance;
}

// True means only that the request was taken up. By then `reached` may already have run, with true
// when the agent stood at the goal or with false when no path was found.
bool RoleNavAgent::SetDestination(Vec2 goal, Callback<bool> reached) {
  if (!Map()) {
    Log::Error("{}：未设置寻路地图，场景中也没有", Owner().Path());
    return false;
  }
  // The callback of an earlier walk is dropped here without being run.
  reachedCallback = std::move(reached);
  const auto isHere = [this](Vec2 point) {
    // With the default of 0.1, a goal 0.3 away counts as here (0.09), one 0.35 away does not
    // (0.1225).
    return (point - Position()).SqrLength() < stoppingDistance;
  };
  if (!isHere(goal) && !Map()->Area().Contains(goal)) {
    if (!closerPointOnInvalid) {
      OnInvalid();
      return false;
    }
    // Once only: should the edge point miss the map too, no path is found.
    goal = Map()->Area().ClosestEdgePoint(goal);
  }
  primeTarget = goal;
  if (isHere(goal)) {
    OnArrived();
  } else {
    Repath();
  }
  return true;
}

bool RoleNavAgent::Repath() {
  std::vector<Vec2> path = Map()->Area().FindPath(Position(), primeTarget);
  // Noted before the move below, which leaves `path` unfit to be asked.
  const bool found = !path.empty();
  SetPath(std::move(path));
  return found;
}

void RoleNavAgent::SetPath(std::vector<Vec2> path) {
  if (path.empty()) return OnInvalid();
  activePath = std::move(path);
  // A point under the agent gives no direction to steer or face in, so the path begins with the
  // next one.
  if (activePath.front() == Position()) activePath.erase(activePath.begin());
  OnNavigationStarted.Raise();
}

// Silent: neither the callback nor an event is raised. The target moves to the agent itself, so
// that a later `Repath` does not revive the old goal.
void RoleNavAgent::Stop() {
  activePath.clear();
  velocity = {};
  primeTarget = Position();
}

void RoleNavAgent::OnArrived() {
  // Comes first, since the callback may set a new destination, whose path a later stop would wipe
  // out.
  Stop();
  reachedCallback(true);
  OnDestinationReached.Raise();
}

void RoleNavAgent::OnInvalid() {
  Stop();
  reachedCallback(false);
  OnDestinationInvalid.Raise();
}

void RoleNavAgent::FixedUpdate() {
  if (!Map()) return;
  if (!HasPath()) return Restrict();
  // Each step closes a part of the gap to the wanted velocity. From rest with the defaults, `Seek`
  // gives 3.5, below `maxForce`, and 3.5 / 20 adds 0.175.
  velocity += Seek(NextPoint()) / mass;
  LookAhead();
  SetPosition(Position() + velocity * Time::kFixedStep);
  Restrict();
  if (rotateTransform) Turn();
  // When the search fails, `OnInvalid` has already stopped the agent and reported it, so the step
  // ends here.
  if (repath && !Map()->Area().HasLineOfSight(Position(), NextPoint()) && !Repath()) return;
  PassPoints();
}

void RoleNavAgent::PassPoints() {
  // Only the last point uses the stopping distance; those before it are merely turned at.
  const float reach = activePath.size() == 1 ? stoppingDistance : kWaypointReach;
  if (HasPath() && (NextPoint() - Position()).SqrLength() <= reach) {
    activePath.erase(activePath.begin());
    // Arrival is settled before any new search, which would otherwise look for a way to where the
    // agent already is.
    if (!HasPath()) return OnArrived();
    if (repath && !Repath()) return;
    OnNavigationPointReached.Raise(Position());
  }
  // Cuts the corner: once the point after next is in plain sight, the next one need not be
  // visited.
  if (activePath.size() >= 2 && Map()->Area().HasLineOfSight(Position(), activePath[1])) {
    activePath.erase(activePath.begin());
    OnNavigationPointReached.Raise(Position());
  }
}

// Shortens without turning: (6, 8) with a limit of 5 becomes (3, 4).
Vec2 RoleNavAgent::Truncate(Vec2 v, float max) {
  return v.Length() > max ? v.Normalized() * max : v;
}

Vec2 RoleNavAgent::Seek(Vec2 pos) const {
  return Truncate((pos - Position()).Normalized() * walkSpeed - velocity, maxForce);
}

void RoleNavAgent::LookAhead() {
  const WalkableArea& area = Map()->Area();
  // Off the map every probe nearby could fail and brake the way back, so nothing is corrected
  // there. A look-ahead of zero also switches off the avoidance below.
  if (lookAheadDistance <= 0 || !area.Contains(Position())) return;
  const Vec2 ahead =
      velocity.Normalized() * (lookAheadDistance * Clamp01(CurrentSpeed() / walkSpeed));
  // The probe reaches further the faster the agent goes: at half of `walkSpeed` it lies half of
  // `lookAheadDistance` ahead.
  const Vec2 probe = Position() + ahead;
  if (!area.Contains(probe)) velocity -= ahead;
  if (avoidRadius <= 0) return;
  for (const RoleNavAgent* other : allAgents()) {
    if (other == this || other->avoidRadius <= 0) continue;
    const Vec2 away = probe - other->Position();
    const float radii = avoidRadius + other->avoidRadius;
    // Pushes by the depth of the overlap: radii of 0.5 each and a probe 0.6 from the other give
    // 0.4, and from 1 on nothing.
    velocity += away.Normalized() * std::max(0.0f, radii - away.Length());
  }
}

void RoleNavAgent::Restrict() {
  if (restrict && !Map()->Area().Contains(Position())) {
    SetPosition(Map()->Area().ClosestEdgePoint(Position()));
  }
}

void RoleNavAgent::Turn() {
  const Vec2 direction = MovingDirection();
  const float angle = Owner().LocalAngle();
  const float wanted = -std::atan2(direction.x, direction.y) * kRadToDeg;
  const float most = rotateSpeed * Time::kFixedStep;
  // Wraps the difference to take the shorter way round: from 170 to -170 it is 20 degrees, not
  // -340. Angle 0 faces up, and right is -90.
  Owner().SetLocalAngle(angle + Clamp(Repeat(wanted - angle + 180, 360) - 180, -most, most));
}

void NavObstacle::WhenEnabled() {
  ListenWhileEnabled(Zub::On_SetNavHandle(), &NavObstacle::OnSetNavHandle);
  // The handle may have changed while this was disabled and not listening, so the present setting
  // is applied at once.
  OnSetNavHandle();
  NavigationObstacle::WhenEnabled();
}

void NavObstacle::OnSetNavHandle() { SetCollTrigger(Zub::IsNavCollTrigger()); }

void NavObstacle::SetCollTrigger(bool isTrigger) {
  if (const Ref<Collider> collider = Get<Collider>()) collider->isTrigger = isTrigger;
}

}  // namespace game
