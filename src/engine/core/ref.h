// References that read as none once their target is gone. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
struct Slot {
  uint32_t index = 0;  // Slot 0 is never handed out.
  uint32_t generation = 0;
};
extern const uint32_t* slotGenerations;
[[noreturn]] void ThrowNone(const char* function);
}  // namespace detail

// Base of everything a `Ref` can point to and a callback can be tied to.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

 private:
  template <class T>
  friend class Ref;
  detail::Slot slot_;
};

// `T` may be incomplete where the reference is only stored, and may be an interface of a tracked
// class. `->` and `*` on none throw `Error`.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) : target_(target) {
    if (target) slot_ = static_cast<const Tracked*>(target)->slot_;
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.get()), slot_(other.slot_) {}

  T* get() const {
    return detail::slotGenerations[slot_.index] == slot_.generation ? target_ : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) detail::ThrowNone(__PRETTY_FUNCTION__);
    return target;
  }

  // None when the target is not a `U`.
  template <class U>
  Ref<U> As() const {
    Ref<U> cast;
    cast.target_ = dynamic_cast<U*>(get());
    cast.slot_ = slot_;
    return cast;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class U>
  friend class Ref;
  T* target_ = nullptr;
  detail::Slot slot_;
};

}  // namespace engine
