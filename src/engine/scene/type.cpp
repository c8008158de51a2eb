/*
 * Answers questions about described classes by climbing the base links, nearest class first.
 * Remapping uses the same climb to reach every field of a clone, and the registry maps class names
 * to descriptions.
 */
#include "engine/scene/type.h"

#include "engine/core/log.h"

namespace engine {

// Null for anything outside the cloned set, which makes Apply leave such references as they are.
Tracked* Remapping::CopyOf(const Tracked* original) const {
  const auto found = copies_.find(original);
  return found == copies_.end() ? nullptr : found->second;
}

void Remapping::Apply(Value& value) const {
  if (std::optional<Ref<Tracked>> ref = value.As<Ref<Tracked>>()) {
    Apply(*ref);
    value = *ref;
  }
}

void Remapping::ApplyToFields(const TypeInfo& type, void* instance) const {
  type.ForEachField(
      instance, [this](const FieldInfo& field, void* value) { field.ops->remap(*this, value); });
}

bool TypeInfo::Is(std::string_view className) const {
  return name == className || (base && base->Is(className));
}

// A method described in a derived class hides one of the same name in its base.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const MethodInfo& method : methods) {
    if (method.name == methodName) return &method;
  }
  return base ? base->FindMethod(methodName) : nullptr;
}

void TypeInfo::ForEachField(void* instance,
                            const std::function<void(const FieldInfo&, void*)>& visit) const {
  for (const FieldInfo& field : fields) visit(field, field.address(instance));
  // The pointer is converted at each level, because a base part may lie at another address than
  // the whole object.
  if (base) base->ForEachField(toBase(instance), visit);
}

void TypeRegistry::Add(const TypeInfo& type) {
  if (!type.Is("Component")) {
    Log::Write(LogLevel::Fatal, "类 " + type.name + " 的描述缺少 Extends");
  }
  // Emplace keeps the first entry, so adding the same description twice is harmless.
  if (types_.emplace(type.name, &type).first->second != &type) {
    Log::Write(LogLevel::Fatal, "有两个类同名：" + type.name);
  }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

}  // namespace engine
