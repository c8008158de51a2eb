/*
 * Looks up listener lists by event name, posts events that carry no value, and builds the errors
 * that the header's templates throw when argument types differ.
 */
#include "shell/event_center.h"

namespace game {

std::shared_ptr<ZubEventCenter::Listeners>& ZubEventCenter::Entry(std::string_view name) {
  // A new name gets a null entry, which AddListener fills at once.
  return eventHandles()[std::string(name)];
}

std::shared_ptr<ZubEventCenter::Listeners> ZubEventCenter::Listening(std::string_view name) {
  // Searches without adding an entry, so posting a name that nobody uses leaves the table
  // unchanged.
  const auto found = eventHandles().find(name);
  return found == eventHandles().end() || found->second->Empty() ? nullptr : found->second;
}

void ZubEventCenter::PostEvent(std::string_view name) {
  // Holding the pointer keeps the list alive if a callback removes the event while it is being
  // raised.
  const std::shared_ptr<Listeners> stored = Listening(name);
  if (!stored) return;
  if (auto* plain = dynamic_cast<Shaped<>*>(stored.get())) return plain->list.Raise();
  if (auto* general = dynamic_cast<Shaped<Value>*>(stored.get())) return general->list.Raise({});
  throw Error(fmt::format("事件{0}包含着不同类型的委托", name));
}

void ZubEventCenter::RemoveEvent(std::string_view name) { eventHandles().erase(std::string(name)); }

void ZubEventCenter::RemoveAllEvent() { eventHandles().clear(); }

void ZubEventCenter::FailAdd(const Listeners& stored, const std::type_info& given) {
  throw Error(fmt::format("尝试添加两种不同类型的委托,委托1为{0}，委托2为{1}",
                          ClassName(typeid(stored)), ClassName(given)));
}

void ZubEventCenter::FailRemove(std::string_view name, const Listeners& stored,
                                const std::type_info& given) {
  throw Error(fmt::format("尝试移除不同类型的事件，事件名{0},已存储的委托类型{1},当前事件委托{2}",
                          name, ClassName(typeid(stored)), ClassName(given)));
}

void ZubEventCenter::FailPost(std::string_view name, const Listeners& stored) {
  throw Error(fmt::format("事件{0}包含着不同类型的委托{1}", name, ClassName(typeid(stored))));
}

}  // namespace game
