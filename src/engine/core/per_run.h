// Static state that belongs to the current run: made on first use, destroyed with the `Runtime`.
//
//   static inline PerRun<Ref<Bag>> instance;   // instance() = this;  instance()->Open();
//   PerRun<float> threshold{0.5f};             // only scalars take a first value
#pragma once

#include <type_traits>

namespace engine {

namespace detail {
void AtEndOfRun(void (*release)(void*), void* state);
// Releases the newest first.
void ReleaseRunState();
}  // namespace detail

template <class T>
class PerRun {
  using Initial = std::conditional_t<std::is_scalar_v<T>, T, char>;

 public:
  constexpr PerRun() = default;
  constexpr explicit PerRun(Initial initial) requires std::is_scalar_v<T> : initial_(initial) {}
  PerRun(const PerRun&) = delete;

  T& operator()() { return value_ ? *value_ : Make(); }

 private:
  T& Make() {
    if constexpr (std::is_scalar_v<T>) {
      value_ = new T(initial_);
    } else {
      value_ = new T();
    }
    detail::AtEndOfRun(&Release, this);
    return *value_;
  }
  static void Release(void* state) {
    T*& value = static_cast<PerRun*>(state)->value_;
    T* old = value;
    value = nullptr;
    delete old;
  }

  T* value_ = nullptr;
  Initial initial_{};
};

}  // namespace engine
