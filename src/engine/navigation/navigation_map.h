// The walkable area of a scene: the colliders of the map's object, less every enabled obstacle.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"
#include "engine/navigation/walkable_area.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

// Cuts the outline of its object's collider out of the map.
class NavigationObstacle : public Component {
 public:
  // `Box` takes the collider's bounding box instead.
  ENGINE_MEMBER_ENUM(ShapeType, Polygon, Box);

  static void Describe(Type<NavigationObstacle>& type);
  static inline PerRun<CallbackList<Ref<NavigationObstacle>, bool>> OnObstacleStateChange;

  // The outline is empty without a collider.
  WalkableArea::Obstacle Outline() const;

  ShapeType shapeType = ShapeType::Polygon;
  float extraOffset = 0;
  // The outline encloses the walkable side; when solid, the collider then keeps bodies inside.
  bool invertPolygon = false;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  // Tells the map when the obstacle has moved.
  void LateUpdate() override;

 private:
  Affine placed_;
};

class NavigationMap : public Component {
 public:
  static void Describe(Type<NavigationMap>& type);
  // The map that was enabled last, or none.
  static Ref<NavigationMap> Current();

  // Rebuilt here when an obstacle has come, gone or moved.
  const WalkableArea& Area();
  void Regenerate() { stale_ = true; }

  // Kept free along every edge: the radius of whoever walks here.
  float margin = 0;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Invalidate(Ref<NavigationObstacle> obstacle, bool enabled);

  WalkableArea area_;
  bool stale_ = true;
};

}  // namespace engine
