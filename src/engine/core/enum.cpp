/*
 * Builds an enumeration's name table from the text of its declaration and searches it both ways.
 */
#include "engine/core/enum.h"

#include "engine/core/strings.h"

namespace engine {

EnumTable::EnumTable(const char* name, std::string_view declaration) : name_(name) {
  int next = 0;
  for (const std::string& member : Split(declaration, ',')) {
    const std::vector<std::string> sides = Split(member, '=');
    if (Trim(sides[0]).empty()) continue;
    // `none, Wood = 3, Dirt` gives 0, 3 and 4.
    if (sides.size() > 1) next = ParseInt(Trim(sides[1])).value();
    members_.push_back({std::string(Trim(sides[0])), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Member& member : members_) {
    // When two members share a value, the one declared first gives the name.
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
