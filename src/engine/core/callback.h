// Callbacks that end with their owner, and ordered lists of them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace engine {

namespace detail {

// What tells one listener from another: its owner and its method or function.
class CallbackIdentity {
 public:
  CallbackIdentity() = default;
  explicit CallbackIdentity(const Tracked* owner) : owner_(owner), owned_(true) {}

  template <class Pointer>
  void SetCode(const Pointer& code) {
    static_assert(sizeof code <= sizeof code_);
    __builtin_memcpy(code_, &code, sizeof code);
  }
  bool Alive() const { return !owned_ || owner_; }
  bool OwnedBy(const Tracked* owner) const { return owned_ && owner_ == owner; }
  bool Same(const CallbackIdentity& other) const {
    return code_[0] != 0 && code_[0] == other.code_[0] && code_[1] == other.code_[1] &&
           owner_ == other.owner_;
  }

 private:
  Ref<const Tracked> owner_;
  bool owned_ = false;
  uintptr_t code_[2] = {};  // Zero for lambdas.
};

}  // namespace detail

// One optional callback: `{this, &Door::Open}`, `{this, [this] { ... }}`, `&Function` or a lambda
// that captures nothing that can die. Calling an empty or orphaned one does nothing, and a
// callback may replace itself while it runs.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function) {
    auto target = std::make_shared<Target>();
    if constexpr (std::is_pointer_v<F>) target->identity.SetCode(function);
    target->call = std::move(function);
    target_ = std::move(target);
  }

  template <class Owner, class F>
  Callback(Owner* owner, F function) {
    auto target = std::make_shared<Target>();
    target->identity = detail::CallbackIdentity(owner);
    if constexpr (std::is_member_function_pointer_v<F>) {
      target->identity.SetCode(function);
      target->call = [owner, function](Args... args) { (owner->*function)(args...); };
    } else {
      target->call = std::move(function);
    }
    target_ = std::move(target);
  }

  explicit operator bool() const { return target_ && target_->identity.Alive(); }

  void operator()(Args... args) const {
    const auto target = target_;
    if (target && target->identity.Alive()) target->call(args...);
  }

  // The same owner and method, the same function, or copies of one callback.
  bool operator==(const Callback& other) const {
    return target_ == other.target_ ||
           (target_ && other.target_ && target_->identity.Same(other.target_->identity));
  }
  bool OwnedBy(const Tracked* owner) const { return target_ && target_->identity.OwnedBy(owner); }

 private:
  struct Target {
    detail::CallbackIdentity identity;
    std::function<void(Args...)> call;
  };
  std::shared_ptr<const Target> target_;
};

// Listeners in the order they were added, duplicates allowed. `Raise` works on a snapshot: a change
// made meanwhile counts from the next raise on.
template <class... Args>
class CallbackList {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    if (listener) Edit().push_back(std::move(listener));
  }
  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Listener(owner, std::move(function)));
  }

  // Takes away the latest copy.
  void Remove(const Listener& listener) {
    auto& listeners = Edit();
    for (size_t i = listeners.size(); i-- > 0;) {
      if (listeners[i] == listener) {
        listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(Owner* owner, Method method) { Remove(Listener(owner, method)); }

  void RemoveAll(const Tracked* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.OwnedBy(owner); });
  }
  void Clear() { listeners_.reset(); }

  bool Empty() const {
    if (!listeners_) return true;
    for (const Listener& listener : *listeners_) {
      if (listener) return false;
    }
    return true;
  }

  void Raise(Args... args) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) Guarded([&] { listener(args...); });
  }

 private:
  // Copies the list when a raise or another list shares it, and drops orphans.
  std::vector<Listener>& Edit() {
    if (!listeners_) {
      listeners_ = std::make_shared<std::vector<Listener>>();
    } else if (listeners_.use_count() > 1) {
      listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
    }
    std::erase_if(*listeners_, [](const Listener& listener) { return !listener; });
    return *listeners_;
  }

  std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace engine
