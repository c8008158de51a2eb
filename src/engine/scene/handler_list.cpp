/*
 * Turns scene entries into stored calls and runs them next to callbacks that code adds. ReadEntry
 * resolves the object, the method and the arguments while reading, so Execute only has to call.
 * Both kinds share one vector: an entry from data has a target and no callback, an entry from code
 * the reverse. An entry with neither is one whose target has since gone.
 */
#include "engine/scene/handler_list.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// "1, [2, 3], Lamp" is read as the inside of a YAML list.
std::optional<std::vector<Data>> ParseArguments(std::string_view text, const Location& where) {
  if (text.empty()) return std::vector<Data>();
  const std::string blankLines(static_cast<size_t>(std::max(where.line - 1, 0)), '\n');
  auto list =
      Data::Parse(blankLines + "[" + std::string(text) + "]", where.file ? *where.file : "");
  if (!list) return std::nullopt;
  return std::move(list->items);
}

// The components that `key` names, or all, which have the method.
std::vector<Component*> Receivers(const Object& object, std::string_view key,
                                  std::string_view method) {
  std::vector<Component*> receivers;
  for (const auto& component : object.Components()) {
    if ((key.empty() || component->AnswersTo(key)) && component->Class().FindMethod(method)) {
      receivers.push_back(component.get());
    }
  }
  return receivers;
}

}  // namespace

void HandlerList::Add(Callback<> callback) { Add(std::move(callback), false); }
void HandlerList::AddOnce(Callback<> callback) { Add(std::move(callback), true); }

void HandlerList::Add(Callback<> callback, bool once) {
  // Entries whose target has gone are swept out here, so a list that is added to often doesn't
  // collect them.
  std::erase_if(handlers_, [](const Handler& entry) { return !entry.target && !entry.callback; });
  for (const Handler& handler : handlers_) {
    if (handler.callback == callback) return;
  }
  if (callback) handlers_.push_back({.callback = std::move(callback), .once = once});
}

void HandlerList::Remove(const Callback<>& callback) {
  std::erase_if(handlers_,
                [&](const Handler& entry) { return !entry.target && entry.callback == callback; });
}

void HandlerList::Execute() {
  // A handler may add to, remove from or clear the list while it runs, so the loop walks a copy.
  // The one-time entries leave before the first call, so a nested Execute doesn't run them again.
  const std::vector<Handler> snapshot = handlers_;
  std::erase_if(handlers_, [](const Handler& handler) { return handler.once; });
  for (const Handler& handler : snapshot) handler.Call();
}

void HandlerList::Handler::Call() const {
  // Entries from data whose target has gone end up here too, with an empty callback.
  if (!target) return Guarded(callback);
  if (method) return CallMethod(*target.As<Component>(), *method, args);
  target.As<Object>()->SetActive(*args[0].As<bool>());
}

void HandlerList::Read(Reader& reader, const Data& data) {
  Reader::ForEachItem(data, [&](const Data& entry) {
    if (entry.IsList()) return Read(reader, entry);
    if (!entry.IsNull() && reader.Expect(entry, Data::Kind::Scalar)) ReadEntry(reader, entry);
  });
}

void HandlerList::ReadEntry(Reader& reader, const Data& data) {
  const std::string_view text = data.text;
  const size_t bracket = text.find('(');
  // Only the text before the bracket is split, so a dot inside an argument, as in
  // "Door.Open(1.5)", doesn't count as a name separator.
  const std::vector<std::string> names = Split(text.substr(0, bracket), '.');
  if (names.size() < 2 || names.size() > 3 || (bracket != text.npos && !text.ends_with(')'))) {
    return reader.Fail(data, fmt::format("应为 对象.方法(参数)，却是“{}”", text));
  }
  // The length leaves out both brackets. In "Door.Open(1)" the bracket is at 9 and the size is 12,
  // so one character is taken from 10.
  const auto args = ParseArguments(
      bracket == text.npos ? "" : text.substr(bracket + 1, text.size() - bracket - 2), data.where);
  Object* object = reader.FindObject(data, names.front());
  if (!object || !args) return;

  const std::string& method = names.back();
  if (names.size() == 2 && method == "SetActive" && args->size() == 1) {
    bool active = true;
    reader.Read(args->front(), active);
    handlers_.push_back({.target = object, .args = {active}});
    return;
  }

  const auto receivers = Receivers(*object, names.size() == 3 ? names[1] : "", method);
  if (receivers.empty()) return reader.Fail(data, fmt::format("没有对象响应“{}”", text));
  // Without a class name two matching components are ambiguous and the entry is refused. With one,
  // the first match is taken.
  if (receivers.size() > 1 && names.size() == 2) {
    return reader.Fail(data, fmt::format("“{}”可能指 {} 或 {}；请写明类名", text,
                                         receivers[0]->Class().name, receivers[1]->Class().name));
  }
  Handler handler{.target = receivers[0], .method = receivers[0]->Class().FindMethod(method)};
  const auto& parameters = handler.method->parameters;
  if (parameters.size() != args->size()) {
    return reader.Fail(data, fmt::format("{} 需要 {} 个参数", method, parameters.size()));
  }
  for (size_t i = 0; i < parameters.size(); ++i) {
    // A parameter without a reading function can't be given in data. The handler joins the list
    // only after this loop, so no half-filled entry is left behind.
    if (!parameters[i]) return reader.Fail(data, method + " 不能从场景数据调用");
    handler.args.push_back(parameters[i](reader, (*args)[i]));
  }
  handlers_.push_back(std::move(handler));
}

// Callbacks added by code have no target, so the first step drops them along with dead entries.
// The arguments are remapped as well, since they can hold references into the original.
void HandlerList::Remap(const Remapping& remapping) {
  std::erase_if(handlers_, [](const Handler& handler) { return !handler.target; });
  for (Handler& handler : handlers_) {
    remapping.Apply(handler.target);
    remapping.Apply(handler.args);
  }
}

}  // namespace engine
