#include "engine/core/ref.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr uint32_t kNoneGeneration = 0;

struct Slots {
  std::vector<uint32_t> generations{kNoneGeneration};
  std::vector<uint32_t> free;
};

// Never destroyed, so that tracked statics may die in any order.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

const uint32_t* detail::slotGenerations = &kNoneGeneration;

void detail::ThrowNone(const char* function) {
  // The compiler's name of `operator->` is the only way to name a type that may be incomplete.
  std::string_view type = function;
  if (const size_t at = type.find("T = "); at != type.npos) type.remove_prefix(at + 4);
  throw Error("使用了空引用：" + std::string(type.substr(0, type.find_first_of("];"))));
}

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    detail::slotGenerations = slots.generations.data();
  }
  slot_ = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Tracked::~Tracked() {
  Slots& slots = TheSlots();
  ++slots.generations[slot_.index];
  slots.free.push_back(slot_.index);
}

}  // namespace engine
