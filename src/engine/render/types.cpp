/*
 * Adds this facility's component classes to the registry, where building a scene looks them up by
 * name.
 */
#include "engine/render/types.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace engine {

void RegisterRender(TypeRegistry& types) {
  types.Add<Camera>();
  types.Add<ClipScope>();
  types.Add<Line>();
  types.Add<SortingScope>();
  types.Add<Sprite>();
  types.Add<WorldText>();
}

}  // namespace engine
