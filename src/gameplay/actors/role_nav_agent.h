// Steering along a path over the navigation map, and the obstacles on that map.
#pragma once

#include <vector>

#include "engine/navigation/navigation_map.h"
#include "game.h"

namespace game {

// The map answers at once, so a request is never left pending.
class RoleNavAgent : public Component {
 public:
  static void Describe(Type<RoleNavAgent>& type);

  // False without a map, or for a goal off the map that may not be moved onto it.
  bool SetDestination(Vec2 goal, Callback<bool> reached = {});
  void Stop();
  // False when there is no way any more, which has then been reported.
  bool Repath();
  void SetPath(std::vector<Vec2> path);
  Vec2 Seek(Vec2 pos) const;
  void LookAhead();
  void Restrict();
  static Vec2 Truncate(Vec2 v, float max);

  Ref<NavigationMap> Map() const { return _map ? _map : NavigationMap::Current(); }
  void SetMap(Ref<NavigationMap> map) { _map = map; }
  Vec2 Position() const { return Owner().Position().xy() + centerOffset; }
  void SetPosition(Vec2 position);
  bool HasPath() const { return !activePath.empty(); }
  Vec2 NextPoint() const { return HasPath() ? activePath.front() : Position(); }
  Vec2 EndPoint() const { return HasPath() ? activePath.back() : Position(); }
  // Along the path: to its next point, then over each of its segments.
  float RemainingDistance() const;
  Vec2 MovingDirection() const { return HasPath() ? velocity.Normalized() : Vec2{}; }
  float CurrentSpeed() const { return velocity.Length(); }

  float walkSpeed = 3.5f;
  float stoppingDistance = 0.1f;  // Compared with the squared distance, so 0.1 is about 0.32 units.
  float mass = 20;
  float maxForce = 100;
  float lookAheadDistance = 1;
  float avoidRadius = 0;
  Vec2 centerOffset;
  bool rotateTransform = false;
  float rotateSpeed = 350;
  bool repath = true;
  bool restrict = false;  // Puts the agent back on the map after each move.
  bool closerPointOnInvalid = true;

  // Started is raised for every new path, also one that replaces another on the way.
  CallbackList<> OnNavigationStarted, OnDestinationReached, OnDestinationInvalid;
  CallbackList<Vec2> OnNavigationPointReached;
  std::vector<Vec2> activePath;  // The points still to visit.
  Vec2 primeTarget;

 protected:
  void WhenCreated() override { primeTarget = Position(); }
  void WhenEnabled() override { allAgents().push_back(this); }
  void WhenDisabled() override { std::erase(allAgents(), this); }
  void FixedUpdate() override;

 private:
  void Turn();
  void PassPoints();
  void OnArrived();
  void OnInvalid();

  static inline PerRun<std::vector<RoleNavAgent*>> allAgents;

  Ref<NavigationMap> _map;
  Callback<bool> reachedCallback;
  Vec2 velocity;
};

// Solid while the hero is moved by the stick; a mere trigger while he follows a path around it.
class NavObstacle : public NavigationObstacle {
 public:
  void SetCollTrigger(bool isTrigger);

 protected:
  void WhenEnabled() override;

 private:
  void OnSetNavHandle();
};

}  // namespace game
