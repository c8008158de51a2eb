/*
 * Runs one state at a time on a skeleton. Enabling enters the first state, Play leaves the current
 * state and enters another, and a completed animation leads on to the state named by next.
 * current_ is the index into states, or -1 when no state is active, and Leave resets it on each
 * change and on disabling.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/skeleton.h"

namespace engine {

void Animator::State::Describe(Type<State>& type) {
  type.Field("name", &State::name)
      .Field("animation", &State::animation)
      .Field("loop", &State::loop)
      .Field("next", &State::next)
      .Field("behaviours", &State::behaviours);
}

void Animator::Describe(Type<Animator>& type) {
  type.Extends<Component>()
      .Field("skeleton", &Animator::skeleton)
      .Field("states", &Animator::states)
      .Method("Play", &Animator::Play);
}

void Animator::Play(const std::string& state) {
  const auto found = std::find_if(states.begin(), states.end(),
                                  [&](const State& candidate) { return candidate.name == state; });
  // An unknown name is logged, even while disabled, and the current state goes on.
  if (found == states.end()) return Log::Error("{} 没有状态“{}”", Owner().Path(), state);
  if (!ActiveAndEnabled()) return;

  // The old behaviours hear of the exit before current_ moves and before the new animation starts.
  Leave();
  current_ = static_cast<int>(found - states.begin());
  if (!found->animation.empty()) skeleton->SetAnimation(0, found->animation, found->loop);
  for (const Ref<StateBehaviour>& behaviour : found->behaviours) {
    if (behaviour) behaviour->OnStateEnter(*this);
  }
}

std::string Animator::CurrentState() const { return current_ < 0 ? "" : states[current_].name; }

void Animator::WhenEnabled() {
  if (!skeleton) skeleton = Get<Skeleton>();
  // Listens before the first state is played, so that its completion is not missed.
  if (skeleton) skeleton->onComplete.Add(this, &Animator::OnComplete);
  if (!states.empty()) Play(states[0].name);
}

void Animator::WhenDisabled() {
  if (skeleton) skeleton->onComplete.Remove(this, &Animator::OnComplete);
  Leave();
}

void Animator::Leave() {
  // current_ is cleared before the behaviours are told, so CurrentState is empty during
  // OnStateExit and a nested Leave does not tell them twice.
  const int left = std::exchange(current_, -1);
  if (left < 0) return;
  for (const Ref<StateBehaviour>& behaviour : states[left].behaviours) {
    if (behaviour) behaviour->OnStateExit(*this);
  }
}

void Animator::OnComplete(const TrackEntry& entry) {
  if (current_ < 0) return;
  const State& state = states[current_];
  // Completions of other animations on the same skeleton are ignored, and a state without a next
  // one stays current.
  if (entry.name == state.animation && !state.next.empty()) Play(state.next);
}

}  // namespace engine
