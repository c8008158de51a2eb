// Lists the navigation components for scene data.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterNavigation(TypeRegistry& types);

}  // namespace engine
