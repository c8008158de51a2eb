// Lists the physics components for scene data.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPhysics(TypeRegistry& types);

}  // namespace engine
