// Enumerations that know their members' names, for scene data and stored keys.
//
//   ENGINE_ENUM(Surface, none, Wood = 3, Dirt);          // at namespace scope
//   ENGINE_MEMBER_ENUM(Style, Once, Loop);               // inside a class
//
// Values must be decimal literals.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EnumTable {
 public:
  struct Member {
    std::string name;
    int value;
  };

  EnumTable(const char* name, std::string_view declaration);

  const char* Name() const { return name_; }
  const std::vector<Member>& Members() const { return members_; }
  // The decimal number when no member has that value.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  const char* name_;
  std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumTableOf(E{}).Members()) {
    values.push_back(static_cast<E>(member.value));
  }
  return values;
}

}  // namespace engine

#define ENGINE_ENUM_WITH(specifier, Name, ...)                   \
  enum class Name { __VA_ARGS__ };                               \
  specifier const ::engine::EnumTable& EnumTableOf(Name) {       \
    static const ::engine::EnumTable table(#Name, #__VA_ARGS__); \
    return table;                                                \
  }                                                              \
  static_assert(true)
#define ENGINE_ENUM(Name, ...) ENGINE_ENUM_WITH([[maybe_unused]] inline, Name, __VA_ARGS__)
#define ENGINE_MEMBER_ENUM(Name, ...) ENGINE_ENUM_WITH(friend, Name, __VA_ARGS__)
