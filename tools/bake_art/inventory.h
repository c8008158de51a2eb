// The list of what the baker put into a folder, by which check-content finds lost and damaged
// files.
#pragma once

#include <string>
#include <string_view>

namespace bake {

// "CHECKSUM PATH" on each line. It also marks a folder as the baker's own: only there does it
// delete what has no source.
constexpr std::string_view kInventory = ".baked";

inline std::string Checksum(std::string_view bytes) {
  return std::to_string(std::hash<std::string_view>()(bytes));
}

}  // namespace bake
