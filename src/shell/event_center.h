// Named notices between code that records progress and the views that show it. All callbacks
// under one name have the same argument types; mixing shapes throws `Error`.
//
//   ZubEventCenter::AddListener(EventName::GetPill, this, &Badge::OnPill);
//   ZubEventCenter::PostEvent(EventName::GetPill, PillGetEventData{...});
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "game.h"

namespace game {

// The types noted behind the names are not checked by the compiler: a listener or post that
// disagrees with the stored list fails only at run time, with Error.
struct EventName {
  static constexpr std::string_view UnlockDiaryPage = "UnlockDiaryPage";  // vector<string>
  static constexpr std::string_view DiaryPageReaded = "DiaryPageReaded";  // string
  static constexpr std::string_view DiaryBookChanged = "DiaryBookChanged";
  static constexpr std::string_view FoundScientist = "FoundScientist";
  static constexpr std::string_view GetPill = "GetPill";              // PillGetEventData
  static constexpr std::string_view GetBook = "GetBook";              // BookGetEventData
  static constexpr std::string_view GetPhotoBook = "GetPhotoBook";    // BookGetEventData
  static constexpr std::string_view GetPhotoPiece = "GetPhotoPiece";  // PhotoPieceGetEventData
  static constexpr std::string_view PhotoDataChanged = "PhotoDataChanged";
  static constexpr std::string_view UnlockPhotoPiece = "UnlockPhotoPiece";  // string
};

template <class... Args>
using EventHandle = Callback<Args...>;

// Keeps one list per name behind the untyped base Listeners; adding, removing and posting recover
// the real type with dynamic_cast. The types must match exactly, with no conversion: when the
// listeners take int, a post of 1.5f looks for a float list and throws.
class ZubEventCenter {
 public:
  template <class... Args>
  static void AddListener(std::string_view name, EventHandle<Args...> callback) {
    std::shared_ptr<Listeners>& stored = Entry(name);
    // An emptied list is replaced, so once the last listener has gone, the next one may bring
    // other argument types.
    if (!stored || stored->Empty()) stored = std::make_shared<Shaped<Args...>>();
    auto* shaped = dynamic_cast<Shaped<Args...>*>(stored.get());
    if (!shaped) FailAdd(*stored, typeid(Shaped<Args...>));
    shaped->list.Add(std::move(callback));
  }
  template <class Owner, class Class, class... Params>
  static void AddListener(std::string_view name, Owner* owner, void (Class::*method)(Params...)) {
    // decay_t strips const and references, so a method taking const std::string& is stored as a
    // std::string listener and matches a post of a std::string.
    AddListener(name, EventHandle<std::decay_t<Params>...>(owner, method));
  }

  template <class... Args>
  static void RemoveListener(std::string_view name, const EventHandle<Args...>& callback) {
    const std::shared_ptr<Listeners> stored = Listening(name);
    // With nobody listening this returns before the type check; otherwise a callback of another
    // shape throws.
    if (!stored) return;
    auto* shaped = dynamic_cast<Shaped<Args...>*>(stored.get());
    if (!shaped) FailRemove(name, *stored, typeid(Shaped<Args...>));
    shaped->list.Remove(callback);
  }
  template <class Owner, class Class, class... Params>
  static void RemoveListener(std::string_view name, Owner* owner,
                             void (Class::*method)(Params...)) {
    // Rebuilds the callback from the same owner and method, so the caller need not keep the one it
    // added.
    RemoveListener(name, EventHandle<std::decay_t<Params>...>(owner, method));
  }
  static void RemoveHandle(std::string_view name, const EventHandle<>& callback) {
    RemoveListener(name, callback);
  }
  static void RemoveHandle(std::string_view name, const EventHandle<Value>& callback) {
    RemoveListener(name, callback);
  }

  // Also reaches listeners that take one `Value`, with an empty one.
  static void PostEvent(std::string_view name);
  // Args come from the values as passed: "7" gives const char*, not std::string, so string
  // listeners need an explicit std::string.
  template <class... Args>
  static void PostEvent(std::string_view name, Args... values) {
    const std::shared_ptr<Listeners> stored = Listening(name);
    if (!stored) return;
    auto* shaped = dynamic_cast<Shaped<Args...>*>(stored.get());
    if (!shaped) FailPost(name, *stored);
    shaped->list.Raise(values...);
  }
  static void SendEvent(std::string_view name) { PostEvent(name); }
  // Reaches only listeners that take a Value; unlike the post without one, it has no second shape
  // to try and throws on listeners without arguments.
  static void SendEvent(std::string_view name, const Value& value) { PostEvent(name, value); }

  static void RemoveEvent(std::string_view name);
  static void RemoveAllEvent();

 private:
  // The virtual members make the type polymorphic, which dynamic_cast and the typeid in the errors
  // need.
  struct Listeners {
    virtual ~Listeners() = default;
    virtual bool Empty() const = 0;
  };
  template <class... Args>
  struct Shaped : Listeners {
    bool Empty() const override { return list.Empty(); }
    CallbackList<Args...> list;
  };
  using Table = std::map<std::string, std::shared_ptr<Listeners>, std::less<>>;

  static inline PerRun<Table> eventHandles;

  static std::shared_ptr<Listeners>& Entry(std::string_view name);
  // Null when nobody listens.
  static std::shared_ptr<Listeners> Listening(std::string_view name);
  [[noreturn]] static void FailAdd(const Listeners& stored, const std::type_info& given);
  [[noreturn]] static void FailRemove(std::string_view name, const Listeners& stored,
                                      const std::type_info& given);
  [[noreturn]] static void FailPost(std::string_view name, const Listeners& stored);
};

}  // namespace game
