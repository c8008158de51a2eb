/*
 * Translates between declared names and the small numbers that objects, masks and sorting use. The
 * name lists are loaded into one shared Declared value, and a number is a position in its list.
 * Reading from data checks the name first, so a mistake is reported at its place in the file and
 * the old value stays, while Named only logs and falls back.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// LayerMask keeps one bit for each layer in a uint32_t, so an index above 31 would have no bit.
constexpr size_t kMostLayers = 32;

struct Declared {
  static void Describe(Type<Declared>& type) {
    type.Field("layers", &Declared::layers)
        .Field("sortingLayers", &Declared::sortingLayers)
        .Field("tags", &Declared::tags);
  }

  Declared() {
    LoadAsset("Layers", *this);
    if (layers.size() > kMostLayers) {
      Log::Error("Layers.asset.yaml:1: 层多于 {} 个", kMostLayers);
      layers.resize(kMostLayers);
    }
  }

  Names layers{"Default"}, sortingLayers{"Default"}, tags;
};

PerRun<Declared> declared;

std::optional<int> IndexOf(const Names& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

const std::string& NameAt(const Names& names, int index) {
  static const std::string kUnknown;
  // A negative index becomes a huge unsigned number, so this one comparison catches both ends of
  // the range.
  return static_cast<size_t>(index) < names.size() ? names[index] : kUnknown;
}

int DefaultSortingIndex() { return IndexOf(declared().sortingLayers, "Default").value_or(0); }

bool IsDeclared(Reader& reader, const Data& data, const Names& names, const char* kind) {
  if (!reader.Expect(data, Data::Kind::Scalar)) return false;
  if (IndexOf(names, data.text)) return true;
  reader.Fail(data, fmt::format("Layers.asset.yaml 未声明{}“{}”", kind, data.text));
  return false;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  const std::optional<int> index = IndexOf(declared().layers, name);
  if (!index) Log::Error("没有名为“{}”的层", name);
  return {index.value_or(0)};
}

const std::string& Layer::Name() const { return NameAt(declared().layers, index); }

void Layer::Read(Reader& reader, const Data& data) {
  if (IsDeclared(reader, data, declared().layers, "层")) *this = Named(data.text);
}

void LayerMask::Read(Reader& reader, const Data& data) {
  // The words are compared before any layer name, so in a mask they win over layers called "all"
  // or "none". Layers 0 and 5 together give 1 | 32 = 33.
  bits = data.text == "all" ? All().bits : 0;
  if (data.text == "all" || data.text == "none") return;
  std::vector<Layer> layers;
  reader.Read(data, layers);
  for (const Layer layer : layers) bits |= Of(layer).bits;
}

SortingLayer SortingLayer::Named(std::string_view name) {
  const std::optional<int> index = IndexOf(declared().sortingLayers, name);
  if (!index) Log::Error("没有名为“{}”的排序层", name);
  // Ranks count from "Default". In the list Back, Default, Front the positions 0, 1, 2 become -1,
  // 0, 1, and Name adds the offset back.
  return {index ? *index - DefaultSortingIndex() : 0};
}

const std::string& SortingLayer::Name() const {
  return NameAt(declared().sortingLayers, rank + DefaultSortingIndex());
}

void SortingLayer::Read(Reader& reader, const Data& data) {
  if (IsDeclared(reader, data, declared().sortingLayers, "排序层")) *this = Named(data.text);
}

bool IsDeclaredTag(std::string_view tag) { return IndexOf(declared().tags, tag).has_value(); }

}  // namespace engine
