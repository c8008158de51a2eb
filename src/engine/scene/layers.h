// Layers, sorting layers and tags. Their names are declared in content/Layers.asset.yaml; asking
// for one that is not logs an error and gives the default.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Data;
class Reader;

// Decides which cameras draw an object and which queries find it.
struct Layer {
  int index = 0;

  static Layer Named(std::string_view name);
  const std::string& Name() const;
  void Read(Reader& reader, const Data& data);
  bool operator==(const Layer&) const = default;
};

// In scene data: a layer's name, a list of them, `all` or `none`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
  constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  void Read(Reader& reader, const Data& data);
  bool operator==(const LayerMask&) const = default;
};

// Greater ones draw later. "Default" is 0, wherever it stands in the list.
struct SortingLayer {
  int rank = 0;

  static SortingLayer Named(std::string_view name);
  const std::string& Name() const;
  void Read(Reader& reader, const Data& data);
  auto operator<=>(const SortingLayer&) const = default;
};

bool IsDeclaredTag(std::string_view tag);

}  // namespace engine
