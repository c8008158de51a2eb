/*
 * Ties scene objects to a WalkableArea that is rebuilt only on demand. Obstacles raise an event
 * when they are enabled, disabled or moved, and the enabled map answers by marking its area stale.
 * The next call of Area gathers floors and obstacles anew, so many changes between two calls cost
 * one rebuild.
 */
#include "engine/navigation/navigation_map.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

PerRun<Ref<NavigationMap>> currentMap;

}  // namespace

void NavigationObstacle::Describe(Type<NavigationObstacle>& type) {
  type.Extends<Component>()
      .Field("shapeType", &NavigationObstacle::shapeType)
      .Field("extraOffset", &NavigationObstacle::extraOffset)
      .Field("invertPolygon", &NavigationObstacle::invertPolygon);
}

WalkableArea::Obstacle NavigationObstacle::Outline() const {
  const Ref<Collider> collider = Get<Collider>();
  // This default is not inverted, so its empty outline cuts nothing away; an inverted empty one
  // would leave no area.
  if (!collider) return {};
  const Shape shape = collider->WorldShape();
  return {shapeType == ShapeType::Box ? Corners(shape.Bounds()) : shape.Outline(), extraOffset,
          invertPolygon};
}

void NavigationObstacle::WhenCreated() {
  if (const Ref<Collider> collider = Get<Collider>()) collider->keepsInside = invertPolygon;
}

void NavigationObstacle::WhenEnabled() {
  placed_ = Owner().LocalToWorld();
  OnObstacleStateChange().Raise(this, true);
}

void NavigationObstacle::WhenDisabled() { OnObstacleStateChange().Raise(this, false); }

void NavigationObstacle::LateUpdate() {
  // WhenEnabled stores the new transform and raises the event again. The qualified name bypasses
  // overrides in derived classes.
  if (placed_ != Owner().LocalToWorld()) NavigationObstacle::WhenEnabled();
}

void NavigationMap::Describe(Type<NavigationMap>& type) {
  type.Extends<Component>().Field("margin", &NavigationMap::margin);
}

Ref<NavigationMap> NavigationMap::Current() { return currentMap(); }

void NavigationMap::WhenEnabled() {
  currentMap() = this;
  // Events are not heard while disabled, so the old area cannot be relied on.
  stale_ = true;
  ListenWhileEnabled(NavigationObstacle::OnObstacleStateChange(), &NavigationMap::Invalidate);
}

void NavigationMap::WhenDisabled() {
  // If map B was enabled after A, disabling A must leave B current.
  if (currentMap() == this) currentMap() = nullptr;
}

void NavigationMap::Invalidate(Ref<NavigationObstacle> /*obstacle*/, bool /*enabled*/) {
  stale_ = true;
}

const WalkableArea& NavigationMap::Area() {
  if (!stale_) return area_;
  std::vector<Polygon> floors;
  for (const Ref<Collider>& floor : Owner().GetAll<Collider>()) {
    floors.push_back(floor->WorldShape().Outline());
  }
  std::vector<WalkableArea::Obstacle> obstacles;
  for (const Ref<NavigationObstacle>& obstacle : Scenes::FindAll<NavigationObstacle>()) {
    if (obstacle->ActiveAndEnabled()) obstacles.push_back(obstacle->Outline());
  }
  area_ = WalkableArea(floors, obstacles, margin);
  stale_ = false;
  return area_;
}

}  // namespace engine
