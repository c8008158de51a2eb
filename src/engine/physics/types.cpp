/*
 * Registers the body and the concrete colliders by type; the abstract `Collider` itself is not
 * added.
 */
#include "engine/physics/types.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

void RegisterPhysics(TypeRegistry& types) {
  types.Add<Body>();
  types.Add<BoxCollider>();
  types.Add<CircleCollider>();
  types.Add<PolygonCollider>();
}

}  // namespace engine
