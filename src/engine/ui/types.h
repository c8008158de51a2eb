// The components of this facility that scene data may name.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUi(TypeRegistry& types);

}  // namespace engine
