// One argument of a message, a handler or a screen request: any copyable value, or a reference.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

class Value {
 public:
  Value() = default;

  template <class T>
  requires(!std::is_same_v<T, Value>) Value(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      value_ = std::string(std::string_view(value));
    } else if constexpr (kIsRef<T> || std::is_pointer_v<T>) {
      value_ = Ref<Tracked>(value);
    } else {
      value_ = value;
    }
  }

  // None when the value is not a `T`. Texts are `std::string`; objects and components are asked
  // for as a `Ref` to their class or any base of it.
  template <class T>
  std::optional<T> As() const {
    if constexpr (kIsRef<T>) {
      const auto* ref = std::any_cast<Ref<Tracked>>(&value_);
      if (!ref) return std::nullopt;
      T cast = ref->As<std::remove_pointer_t<decltype(T().get())>>();
      if (*ref && !cast) return std::nullopt;
      return cast;
    } else {
      const T* value = std::any_cast<T>(&value_);
      return value ? std::optional<T>(*value) : std::nullopt;
    }
  }

 private:
  std::any value_;
};

using Values = std::vector<Value>;

}  // namespace engine
