// The components of this facility that scene data may name.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRender(TypeRegistry& types);

}  // namespace engine
