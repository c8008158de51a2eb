// The animation classes that scene data may name.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimation(TypeRegistry& types);

}  // namespace engine
