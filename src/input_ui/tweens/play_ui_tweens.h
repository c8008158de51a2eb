// Components that play all of an object's tweens together.
#pragma once

#include <optional>
#include <vector>

#include "shell/base/trigger_object.h"

namespace engine {
class Tween;
}

namespace game {

// In scene data `PlayTweens` takes no argument; `PlayForward` and `PlayReverse` say the direction.
class PlayUITweens : public Component {
 public:
  static void Describe(Type<PlayUITweens>& type);

  // Replays every tween, then raises `PlayEvent`.
  void PlayTweens(bool forward = true);
  // Raises nothing. Without `reset` each tween goes on from where it stands.
  void PlayTweens(bool forward, bool reset);
  void PlayForward() { PlayTweens(true); }
  void PlayReverse() { PlayTweens(false); }
  void ToggleTweens(bool reset);
  void ResetTweens();
  // Stops them where they are.
  void CloseTweens();
  // An idle tween shows its end at once; a running one arrives in its next update.
  void SetupToEnd();

  bool IsAllowTween(const Tween& tween) const;
  // Of every group, as found on first use.
  const std::vector<Ref<Tween>>& Tweens();

  int tweenGroup = 0;  // 0 is every group.
  bool includeChildren = false;
  CallbackList<bool> PlayEvent;

 private:
  std::vector<Ref<Tween>> Allowed();

  std::optional<std::vector<Ref<Tween>>> tweens;
};

class PlayTweenOnActive : public PlayUITweens {
 protected:
  void WhenEnabled() override { PlayTweens(true); }
};

// Turning on replays the target's tweens; turning off stops them.
class PlayTweenTrigger : public TriggerObject {
 public:
  static void Describe(Type<PlayTweenTrigger>& type);

  void PlayTweens(bool forward = true, bool reset = true);
  void ToggleTweens(bool reset);
  void CloseTweens();
  void SetupToEnd();
  const std::vector<Ref<Tween>>& Tweens();

  Ref<Object> target;  // None is its own object.

 protected:
  void TurnOnHandle() override;
  void TurnOffHandle() override;

 private:
  void PlayFromStart() { PlayTweens(); }

  std::optional<std::vector<Ref<Tween>>> tweens;  // Unset is every tween of the target.
};

// A mark in scene data, with no behaviour.
class CheckMaskTween : public Component {};

}  // namespace game
