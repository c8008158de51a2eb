// How events, states, switches, parameters and buses are addressed: by name, or by the number made
// from the name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using SoundId = uint32_t;

// FNV-1a. Only the empty name gives 0.
constexpr SoundId SoundIdOf(std::string_view name) {
  if (name.empty()) return 0;
  SoundId hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash == 0 ? 1 : hash;
}

// For parameters only: it does not own the name, which is there for messages.
struct SoundKey {
  SoundKey(SoundId id, std::string_view name = {}) : id(id), name(name) {}
  SoundKey(std::string_view name) : id(SoundIdOf(name)), name(name) {}
  SoundKey(const std::string& name) : SoundKey(std::string_view(name)) {}
  SoundKey(const char* name) : SoundKey(std::string_view(name)) {}

  SoundId id;
  std::string_view name;
};

enum class FadeCurve { Linear, Smooth };

}  // namespace engine
