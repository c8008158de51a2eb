// The one description of a class: the fields that scene data may set and the methods that data,
// messages and timers may name. Loading, cloning and the content check all read it.
//
//   void Lamp::Describe(Type<Lamp>& type) {
//     type.Extends<TriggerObject>().Field("glow", &Lamp::glow).Method("Light", &Lamp::Light);
//   }
//
// A class that adds nothing needs no `Describe`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/value.h"
#include "engine/scene/reader.h"

namespace engine {

// Points the references of a fresh clone at the clone's own parts. A `SelfReading` class that holds
// references takes part by having `void Remap(const Remapping&)`.
class Remapping {
 public:
  void Add(const Tracked* original, Tracked* copy) { copies_[original] = copy; }

  template <class T>
  void Apply(Ref<T>& ref) const {
    if (const Ref<Tracked> copy = CopyOf(dynamic_cast<const Tracked*>(ref.get()))) {
      ref = copy.As<T>();
    }
  }
  template <class T>
  void Apply(std::vector<T>& values) const {
    if constexpr (std::is_class_v<T>) {
      for (T& value : values) Apply(value);
    }
  }
  template <class T>
  void Apply(std::optional<T>& value) const {
    if (value) Apply(*value);
  }
  template <class T>
  void Apply(std::map<std::string, T>& values) const {
    for (auto& entry : values) Apply(entry.second);
  }
  template <class T>
  void Apply(T& value) const {
    if constexpr (requires { value.Remap(*this); }) {
      value.Remap(*this);
    } else if constexpr (Record<T>) {
      ApplyToFields(TypeOf<T>(), &value);
    }
  }
  void Apply(Value& value) const;
  void ApplyToFields(const TypeInfo& type, void* instance) const;

 private:
  Tracked* CopyOf(const Tracked* original) const;
  std::map<const Tracked*, Tracked*> copies_;
};

// What can be done with a field, made once for each type of value.
struct ValueOps {
  void (*read)(Reader&, const Data&, void* value);
  void (*copy)(const void* from, void* to);
  void (*remap)(const Remapping&, void* value);

  template <class T>
  static const ValueOps* Of() {
    static constexpr ValueOps ops{
        [](Reader& reader, const Data& data, void* v) { reader.Read(data, *static_cast<T*>(v)); },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](const Remapping& remapping, void* v) { remapping.Apply(*static_cast<T*>(v)); }};
    return &ops;
  }
};

struct FieldInfo {
  std::string_view name;
  const ValueOps* ops;
  std::function<void*(void* instance)> address;
};

struct MethodInfo {
  std::string_view name;
  // One for each parameter; null where scene data has no way to write it.
  std::vector<Value (*)(Reader&, const Data&)> parameters;
  // Ignores surplus arguments. False when one is missing or of the wrong type.
  std::function<bool(Component&, const Values&)> call;
};

class TypeInfo {
 public:
  std::string name;
  const TypeInfo* base = nullptr;
  void* (*toBase)(void* instance) = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;  // Null for records and abstract classes.
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  // These look through the base classes too.
  bool Is(std::string_view className) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  void ForEachField(void* instance,
                    const std::function<void(const FieldInfo&, void* value)>& visit) const;
};

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  template <class Base>
  Type& Extends() {
    info_.base = &TypeOf<Base>();
    info_.toBase = [](void* instance) -> void* {
      return static_cast<Base*>(static_cast<T*>(instance));
    };
    return *this;
  }

  template <class V, class Class>
  Type& Field(std::string_view name, V Class::*member) {
    info_.fields.push_back({name, ValueOps::Of<V>(), [member](void* instance) -> void* {
                              return &(static_cast<T*>(instance)->*member);
                            }});
    return *this;
  }

  // Parameters are taken by value or const reference; objects and components as `Ref`.
  template <class Result, class Class, class... Params>
  Type& Method(std::string_view name, Result (Class::*method)(Params...)) {
    info_.methods.push_back({name,
                             {ParameterReader<std::decay_t<Params>>()...},
                             [method](Component& component, const Values& args) {
                               return Call(static_cast<T&>(component), method, args,
                                           std::index_sequence_for<Params...>());
                             }});
    return *this;
  }

 private:
  template <class P>
  static constexpr Value (*ParameterReader())(Reader&, const Data&) {
    if constexpr (requires(Reader & reader, const Data& data, P& value) {
                    reader.Read(data, value);
                  }) {
      return [](Reader& reader, const Data& data) {
        P value{};
        reader.Read(data, value);
        return Value(value);
      };
    } else {
      return nullptr;
    }
  }

  template <class Result, class Class, class... Params, size_t... Index>
  static bool Call(T& target, Result (Class::*method)(Params...), const Values& args,
                   std::index_sequence<Index...>) {
    if (args.size() < sizeof...(Params)) return false;
    [[maybe_unused]] const std::tuple typed{args[Index].template As<std::decay_t<Params>>()...};
    if (!(std::get<Index>(typed) && ...)) return false;
    (target.*method)(*std::get<Index>(typed)...);
    return true;
  }

  TypeInfo& info_;
};

namespace detail {
// An inherited `Describe` tells which base class it belongs to.
template <class T, class Described>
void RunDescribe(Type<T>& type, void (*describe)(Type<Described>&)) {
  if constexpr (std::is_same_v<T, Described>) {
    describe(type);
  } else {
    type.template Extends<Described>();
  }
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo made;
    made.name = ClassName(typeid(T));
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      made.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    Type<T> type(made);
    detail::RunDescribe(type, &T::Describe);
    return made;
  }();
  return info;
}

// The component classes that scene data may name.
class TypeRegistry {
 public:
  template <class T>
  void Add() {
    Add(TypeOf<T>());
  }
  void Add(const TypeInfo& type);
  const TypeInfo* Find(std::string_view name) const;

 private:
  std::map<std::string_view, const TypeInfo*> types_;
};

}  // namespace engine
