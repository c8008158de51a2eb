// What lies under a point of the screen. A collider takes the pointer when it belongs to an
// interface (it has a panel above it) or its object has an enabled `PointerHandler`.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

class Picking {
 public:
  // The topmost taker as the cameras draw them, and then the topmost of those inside that one. A
  // collider in the world ranks as the renderer on its object, else the top one below it, else the
  // nearest above it; the smaller of two equals wins.
  static Ref<Object> At(Vec2 screenPoint, LayerMask mask = LayerMask::All());
  // Like `At`, but any collider counts.
  static Ref<Object> SurfaceAt(Vec2 screenPoint);

  // A screen point at which a press reaches the object or something inside it; none while it is
  // covered or off screen. For an object that takes no pointer: a point of it that the interface
  // leaves free.
  static std::optional<Vec2> AimAt(const Object& object);

  // A screen point in the world of the camera that draws the object.
  static Vec2 ToWorld(const Object& object, Vec2 screenPoint);
  static Vec2 ToScreen(const Object& object, Vec2 worldPoint);
};

}  // namespace engine
