/*
 * Adds the concrete animation components to the type registry. Tween and RangeTween are absent:
 * both leave Apply unimplemented, so neither can be instantiated.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween_player.h"
#include "engine/animation/tweens.h"

namespace engine {

void RegisterAnimation(TypeRegistry& types) {
  types.Add<Animator>();
  types.Add<Skeleton>();
  types.Add<SpringPosition>();
  types.Add<TweenAlpha>();
  types.Add<TweenColor>();
  types.Add<TweenPlayer>();
  types.Add<TweenPosition>();
  types.Add<TweenRotation>();
  types.Add<TweenScale>();
}

}  // namespace engine
