/*
 * Turns pointer, swipe and drag input into grid directions and dial steps, and prepares tweens for
 * turning. Nothing is remembered here: the caller keeps the drag's start between calls to
 * DragStep.
 */
#include "minigames/base/steering.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/ui/event_camera.h"
#include "shell/util/zub_tool.h"

namespace game {

ZubDirection Opposite(ZubDirection dir) {
  switch (dir) {
    case ZubDirection::left: return ZubDirection::right;
    case ZubDirection::right: return ZubDirection::left;
    case ZubDirection::up: return ZubDirection::down;
    case ZubDirection::down: return ZubDirection::up;
    default: return ZubDirection::none;
  }
}

ZubDirection SwipeToDirection(SwipeDirection swipe) {
  switch (swipe) {
    case SwipeDirection::Left: return ZubDirection::left;
    case SwipeDirection::Right: return ZubDirection::right;
    case SwipeDirection::Up: return ZubDirection::up;
    case SwipeDirection::Down: return ZubDirection::down;
    default: return ZubDirection::none;
  }
}

Vec3 PointerInWorld() { return ZubTool::GetWorldPos(EventCamera::LastPosition()); }

// Makes at most one step a call, so a quick drag is caught up over several. With steps of 30, a
// pointer 20 degrees anticlockwise gives -1 and moves the start on by 30. The next call then
// measures 10 degrees clockwise, less than 15, and gives 0.
int DragStep(Vec3 centre, Vec3& start, float stepDegrees) {
  const Vec3 pointer = PointerInWorld();
  const Vec2 from = (start - centre).xy(), to = (pointer - centre).xy();
  // The signed angle lies between -180 and 180 and does not depend on the distance from the
  // centre.
  const float anticlockwise = std::atan2(Cross(from, to), Dot(from, to)) * 180 / kPi;
  if (std::abs(anticlockwise) < stepDegrees / 2) return 0;
  // The start turns on by the step, not up to the pointer, so that a turned thing keeps up with
  // the pointer rather than running ahead of it.
  const float turn = (anticlockwise > 0 ? stepDegrees : -stepDegrees) * kPi / 180;
  const Vec2 turned{from.x * std::cos(turn) - from.y * std::sin(turn),
                    from.x * std::sin(turn) + from.y * std::cos(turn)};
  start = Vec3{centre.x + turned.x, centre.y + turned.y, start.z};
  return anticlockwise > 0 ? -1 : 1;
}

// Mends an overshoot of one: with a count of 10, 10 becomes 0 and -1 becomes 9, but 12 also
// becomes 0.
int WrapStep(int step, int count) { return step >= count ? 0 : step < 0 ? count - 1 : step; }

void AimShortTurn(TweenRotation& tween, float degrees) {
  const Vec3 now = tween.Owner().LocalAngles();
  // The remainder lies within 180 either way. From 350 to 10 it is -20, so the tween runs from -10
  // to 10 and not back through 180.
  tween.from = Vec3{now.x, now.y, degrees + std::remainder(now.z - degrees, 360.f)};
  tween.to = Vec3{now.x, now.y, degrees};
}

}  // namespace game
