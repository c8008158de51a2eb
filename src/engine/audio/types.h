// The sound components that scene data may name.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAudio(TypeRegistry& types);

}  // namespace engine
