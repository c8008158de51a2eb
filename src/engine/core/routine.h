// Routines: coroutines that the frame loop resumes.
//
//   Routine Lamp::Blink() {
//     co_await Seconds{0.5f};
//     co_await Fade();  // another routine, run to its end
//   }
//
// Take parameters by value, and never make a routine of a capturing lambda: both would dangle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
struct Seconds {
  float seconds;
};
struct UnscaledSeconds {
  float seconds;
};
// Tested at once, then once a frame.
struct Until {
  template <class F>
  explicit Until(F test) : condition(test) {
    // g++ 12 destroys the captures of a lambda inside a `co_await` expression twice.
    static_assert(std::is_trivially_destructible_v<F>, "capture by reference");
  }
  std::function<bool()> condition;
};

class RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // The routine that is moved from still names the one it was, so that a started routine can be
  // stopped by it.
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})), id_(other.id_) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    std::swap(id_, other.id_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  struct Pause {
    bool skip = false;
    bool await_ready() const noexcept { return skip; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RunningRoutine* running = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(NextFixedStep);
    Pause await_transform(Seconds wait);
    Pause await_transform(UnscaledSeconds wait);
    Pause await_transform(const Until& wait);
    Pause await_transform(Routine&& inner);
  };

 private:
  friend class RunningRoutine;
  friend class Routines;
  explicit Routine(Handle handle);
  Handle handle_;
  uint64_t id_;
};

// Names a started routine; harmless once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool Running() const;
  void Stop() const;

 private:
  friend class Routines;
  Ref<RunningRoutine> running_;
};

class Routines {
 public:
  // Runs the first step inside the call. The routine ends with `owner`.
  static RoutineHandle Start(const Tracked& owner, Routine routine);
  // Stops what `owner` runs of `routine`, which was started.
  static void Stop(const Tracked& owner, const Routine& routine);
  static void StopAll(const Tracked& owner);

 private:
  friend class Runtime;
  friend class RunningRoutine;
  friend struct Routine::promise_type;
  enum class Moment { Frame, FixedStep, EndOfFrame };
  static void Resume(Moment moment);
};

}  // namespace engine
