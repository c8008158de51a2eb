// The base of everything that gives an object behaviour.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

namespace engine {

class Component : public Tracked {
 public:
  static void Describe(Type<Component>& type);

  Component() = default;
  Component(const Component&) = delete;

  Object& Owner() const { return *owner_; }
  const TypeInfo& Class() const { return *class_; }
  // Whether "Class" or "Class#alias" names it; a base class will do.
  bool AnswersTo(std::string_view key) const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an active object, and told so.
  bool ActiveAndEnabled() const { return live_; }
  // Whether it will hide its object as the object is first made active, as far as its fields and
  // the saved game tell. Asked once every field of a scene is read, so that a large picture that
  // would never show is not decoded ahead.
  virtual bool HidesOwnerAtFirst() const { return false; }

  template <class T>
  Ref<T> Get() const {
    return owner_->Get<T>();
  }

  // Named timers call the described method of that name after seconds of game time. There may be
  // several of one name, and they go on while the object is inactive.
  void StartTimer(std::string_view method, float seconds);
  void RepeatTimer(std::string_view method, float first, float interval);
  void CancelTimer(std::string_view method);
  bool HasTimer(std::string_view method) const;

  // Runs the first step inside the call. Routines end when the object is deactivated, and an
  // inactive object starts none.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

 protected:
  // Adds a method of this component, or a function, to `list` until the component is next
  // disabled, when exactly that listener goes. Called from the enable hook, it listens while the
  // component is enabled on an active object. `list` must last until then: a facade's list, or the
  // component's own, not one on another object, which may go first.
  template <class... Args, class F>
  void ListenWhileEnabled(CallbackList<Args...>& list, F function) {
    typename CallbackList<Args...>::Listener listener;
    if constexpr (std::is_member_function_pointer_v<F>) {
      listener = {static_cast<typename MethodOf<F>::Class*>(this), function};
    } else {
      listener = {this, std::move(function)};
    }
    list.Add(listener);
    untilDisabled_.push_back([&list, listener] { list.Remove(listener); });
  }

  // Once, when the object is first active, even if the component is disabled.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  // Once, before the first frame in which the component is enabled.
  virtual void WhenStarted() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void WhenDisabled() {}
  // Only for components that were created.
  virtual void WhenDestroyed() {}

 private:
  friend class Object;
  friend class World;

  template <class F>
  struct MethodOf;
  template <class C, class R, class... P>
  struct MethodOf<R (C::*)(P...)> {
    using Class = C;
  };

  std::vector<std::function<void()>> untilDisabled_;

  Object* owner_ = nullptr;
  const TypeInfo* class_ = nullptr;
  std::string
      alias_;  // Tells two of one class on one object apart: `TweenAlpha#out` in scene data.
  int liveIndex_ = -1;
  bool enabled_ = true;
  bool created_ = false;
  bool creating_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dead_ = false;
  bool hostsRoutines_ = false;
};

// Disables and destroys it at the end of the frame. None is ignored.
void Destroy(Ref<Component> component);

}  // namespace engine
