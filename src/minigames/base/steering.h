// What puzzles make of sticks, swipes and drags: directions on a grid, and turns about a centre.
#pragma once

#include "engine/input/gestures.h"
#include "input_ui/navigation.h"

namespace engine {
class TweenRotation;
}

namespace game {

inline constexpr ZubDirection kSides[] = {ZubDirection::left, ZubDirection::right, ZubDirection::up,
                                          ZubDirection::down};

ZubDirection Opposite(ZubDirection dir);
// None for a slanting swipe.
ZubDirection SwipeToDirection(SwipeDirection swipe);
// A slanting stick counts as sideways.
inline ZubDirection StickDirection(ZubDirection h, ZubDirection v) {
  return h != ZubDirection::none ? h : v;
}

Vec3 PointerInWorld();

// The step, +1 clockwise or -1, that a drag from `start` has made about `centre`, or 0 while it has
// covered less than half of one. A step turns `start` on by one step about `centre`, so that steps
// follow the pointer's turn one for one.
int DragStep(Vec3 centre, Vec3& start, float stepDegrees);
// Wraps a step that has just left 0 to `count` - 1.
int WrapStep(int step, int count);
// Sets the tween to turn its object to `degrees` the short way round.
void AimShortTurn(TweenRotation& tween, float degrees);

}  // namespace game
