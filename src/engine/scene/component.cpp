/*
 * Carries out a component's enabling, timers and routines. The timers of all components share one
 * list, where each waits with its owner, method and due time. `RunTimers` drops those whose owner
 * is gone, marks the due ones, then fires them one by one, earliest first.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Timer {
  Ref<Component> owner;
  const MethodInfo* method;
  double due;
  float interval;  // Zero: fires once.
  bool mayFire = false;
};

PerRun<std::vector<Timer>> timers;

}  // namespace

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::enabled_).Method("SetEnabled", &Component::SetEnabled);
}

bool Component::AnswersTo(std::string_view key) const {
  const size_t mark = key.find('#');
  // Without a `#` any alias will do; "Class#" matches only a component that has none.
  return class_->Is(key.substr(0, mark)) && (mark == key.npos || key.substr(mark + 1) == alias_);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) World::Get().Refresh(*this);
}

void Component::StartTimer(std::string_view method, float seconds) {
  RepeatTimer(method, seconds, 0);
}

void Component::RepeatTimer(std::string_view method, float first, float interval) {
  const MethodInfo* described = class_->FindMethod(method);
  if (!described) return Log::Error("{} 没有可供计时器调用的方法 {}", class_->name, method);
  timers().push_back({this, described, Time::Now() + first, interval});
}

void Component::CancelTimer(std::string_view method) {
  std::erase_if(timers(),
                [&](const Timer& t) { return t.owner == this && t.method->name == method; });
}

bool Component::HasTimer(std::string_view method) const {
  return std::any_of(timers().begin(), timers().end(),
                     [&](const Timer& t) { return t.owner == this && t.method->name == method; });
}

void RunTimers() {
  std::vector<Timer>& all = timers();
  std::erase_if(all, [](const Timer& timer) { return !timer.owner; });
  // Marked first, so that a timer started by another waits for the next frame.
  for (Timer& timer : all) timer.mayFire = timer.due <= Time::Now() + Time::kSlack;
  // Searches from the start after each call, since the called method may add or cancel timers and
  // so move the others.
  for (;;) {
    auto next = all.end();
    for (auto timer = all.begin(); timer != all.end(); ++timer) {
      if (timer->mayFire && (next == all.end() || timer->due < next->due)) next = timer;
    }
    if (next == all.end()) return;
    // Copied, and the entry updated or erased, before the call, which may leave `next` dangling.
    const Timer fired = *next;
    next->mayFire = false;
    // Counted from the due time, not from now, so that delays do not add up: due at 1.0 and fired
    // at 1.02, an interval of 0.5 gives 1.5.
    next->due += next->interval;
    if (next->interval <= 0) all.erase(next);
    CallMethod(*fired.owner, *fired.method, {});
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->ActiveInHierarchy()) {
    Log::Warning("{1} 上的 {0} 未激活，不启动协程", class_->name, owner_->Path());
    return {};
  }
  hostsRoutines_ = true;
  return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hostsRoutines_, false)) Routines::StopAll(*this);
}

void Destroy(Ref<Component> component) { World::Get().DestroyLater(component); }

}  // namespace engine
