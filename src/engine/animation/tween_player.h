// Plays one group of an object's tweens together and reports when all of them have finished.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace engine {

class Tween;

class TweenPlayer : public Component {
 public:
  static void Describe(Type<TweenPlayer>& type);

  // A group without tweens finishes inside the call.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }

  Ref<Object> target;  // None is the player's own object.
  int group = 0;
  bool includeChildren = false;
  bool resetOnPlay = false;    // Every tween starts from its beginning.
  bool resetIfIdle = false;    // A tween that is not running does; a running one goes on.
  bool activateTarget = true;  // When off, a play on an inactive target is ignored.
  bool hideAfterReverse = false;
  HandlerList onFinished;

 private:
  Ref<Object> Target() const { return target ? target : Ref<Object>(&Owner()); }
  void FinishIfDone();

  std::vector<Ref<Tween>> playing_;
  bool forward_ = true;
};

}  // namespace engine
