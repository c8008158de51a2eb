/*
 * Adds the map and obstacle components to the given type registry.
 */
#include "engine/navigation/types.h"

#include "engine/navigation/navigation_map.h"

namespace engine {

void RegisterNavigation(TypeRegistry& types) {
  types.Add<NavigationMap>();
  types.Add<NavigationObstacle>();
}

}  // namespace engine
