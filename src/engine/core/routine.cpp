/*
 * Keeps the list of started routines and steps those that are due at each moment of the frame. A
 * `co_await` reaches `await_transform`, which through the promise's `running` pointer either notes
 * in the RunningRoutine what to wait for or pushes an inner routine on its stack. Stopping only
 * sets a flag, and a dead owner has the same effect; Resume drops ended entries once its loop is
 * over.
 */
#include "engine/core/routine.h"

#include <memory>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/per_run.h"

namespace engine {

// A started routine with the routines it is waiting for stacked on top of it.
class RunningRoutine : public Tracked {
 public:
  using Moment = Routines::Moment;

  RunningRoutine(const Tracked& owner, Routine routine) : owner(&owner), id(routine.id_) {
    Push(std::move(routine));
  }

  bool Ended() const { return stopped || stack.empty() || !owner; }

  void Push(Routine routine) {
    // Must be set before the first resume, since every await in the routine goes through this
    // pointer.
    routine.handle_.promise().running = this;
    stack.push_back(std::move(routine));
  }

  Routine::Pause WaitFor(Moment next, std::function<bool()> until = nullptr) {
    moment = next;
    condition = std::move(until);
    pausedInFrame = Time::FrameCount();
    return {};
  }

  bool IsDue(Moment now) const {
    // A routine that pauses in frame 10 is not due at that frame's own Frame round but from frame
    // 11 on. Other moments have no such check.
    if (moment != now || (now == Moment::Frame && pausedInFrame == Time::FrameCount()))
      return false;
    return !condition || condition();
  }

  void Step() {
    while (!Ended()) {
      const size_t depth = stack.size();
      // A copy of the handle, because the resumed routine may push an inner one and so move the
      // stack's elements.
      const Routine::Handle top = stack.back().handle_;
      top.resume();
      if (top.done()) {
        stack.pop_back();
      } else if (stack.size() == depth) {
        return;
      }
    }
  }

  Ref<const Tracked> owner;
  uint64_t id;
  std::vector<Routine> stack;
  Moment moment = Moment::Frame;
  std::function<bool()> condition;
  int64_t pausedInFrame = 0;
  bool stopped = false;
};

namespace {

// Held by pointer, so that a routine stays in place when a step starts another and the list grows.
PerRun<std::vector<std::unique_ptr<RunningRoutine>>> routines;
PerRun<uint64_t> lastId;

std::function<bool()> After(double (*clock)(), float seconds) {
  return [clock, due = clock() + seconds - Time::kSlack] { return clock() >= due; };
}

}  // namespace

Routine::Routine(Handle handle) : handle_(handle), id_(++lastId()) {}

void Routine::promise_type::unhandled_exception() {
  // Set first, or the routine waiting for this one would go on as if it had finished normally. The
  // bare `throw` works because the exception is still being handled here.
  running->stopped = true;
  Guarded([] { throw; });
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
  return running->WaitFor(Routines::Moment::Frame);
}
Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
  return running->WaitFor(Routines::Moment::EndOfFrame);
}
Routine::Pause Routine::promise_type::await_transform(NextFixedStep) {
  return running->WaitFor(Routines::Moment::FixedStep);
}
Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
  return running->WaitFor(Routines::Moment::Frame, After(&Time::Now, wait.seconds));
}
Routine::Pause Routine::promise_type::await_transform(UnscaledSeconds wait) {
  return running->WaitFor(Routines::Moment::Frame, After(&Time::UnscaledNow, wait.seconds));
}
Routine::Pause Routine::promise_type::await_transform(const Until& wait) {
  if (wait.condition()) return {.skip = true};
  return running->WaitFor(Routines::Moment::Frame, wait.condition);
}
Routine::Pause Routine::promise_type::await_transform(Routine&& inner) {
  running->Push(std::move(inner));
  return {};
}

bool RoutineHandle::Running() const { return running_ && !running_->Ended(); }

void RoutineHandle::Stop() const {
  if (running_) running_->stopped = true;
}

RoutineHandle Routines::Start(const Tracked& owner, Routine routine) {
  RoutineHandle handle;
  handle.running_ =
      routines().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
  handle.running_->Step();
  return handle;
}

void Routines::Stop(const Tracked& owner, const Routine& routine) {
  for (const auto& running : routines()) {
    // Only marked, not erased: the call may come from a routine that Resume is stepping through
    // this very list.
    if (running->owner == &owner && running->id == routine.id_) running->stopped = true;
  }
}

void Routines::StopAll(const Tracked& owner) {
  for (const auto& routine : routines()) {
    if (routine->owner == &owner) routine->stopped = true;
  }
}

void Routines::Resume(Moment moment) {
  auto& all = routines();
  // Those started meanwhile wait for the next round.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningRoutine& routine = *all[i];
    try {
      // A wait condition runs outside the coroutine, so what it throws arrives here and not in
      // unhandled_exception.
      if (!routine.Ended() && routine.IsDue(moment)) routine.Step();
    } catch (const std::exception& error) {
      routine.stopped = true;
      LogException(error);
    }
  }
  std::erase_if(all, [](const auto& routine) { return routine->Ended(); });
}

}  // namespace engine
