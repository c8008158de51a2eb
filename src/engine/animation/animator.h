// A small state machine over a skeleton: each state plays an animation and tells its behaviours
// when it is entered and left.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_name.h"
#include "engine/engine.h"

namespace engine {

class Animator;
class Skeleton;
struct TrackEntry;

// A component that an animator's state lists under `behaviours`.
class StateBehaviour : public Component {
 public:
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

class Animator : public Component {
 public:
  struct State {
    static void Describe(Type<State>& type);

    std::string name;
    AnimationName animation;  // Empty plays nothing.
    bool loop = false;
    std::string next;  // The state that follows when the animation completes.
    std::vector<Ref<StateBehaviour>> behaviours;
  };

  static void Describe(Type<Animator>& type);

  // Leaves the current state and enters that one, even when they are the same.
  void Play(const std::string& state);
  // Empty while the animator is disabled.
  std::string CurrentState() const;

  Ref<Skeleton> skeleton;     // None is the one on the animator's object.
  std::vector<State> states;  // Each enable enters the first.

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Leave();
  void OnComplete(const TrackEntry& entry);

  int current_ = -1;
};

}  // namespace engine
