// Finger gestures anywhere on the screen. The left mouse button counts as finger 0.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace engine {

enum class SwipeDirection { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };

// Every notice starts with the finger's number. On a lift, the up comes before a tap or a swipe.
class Gestures {
 public:
  // finger, position
  static inline PerRun<CallbackList<int, Vec2>> On_FingerDown;
  // finger, position, seconds held
  static inline PerRun<CallbackList<int, Vec2, float>> On_FingerUp;
  // finger, position, taps in this series. A finger that has been dragged does not tap.
  static inline PerRun<CallbackList<int, Vec2, int>> On_FingerTap;
  // finger, position, start
  static inline PerRun<CallbackList<int, Vec2, Vec2>> On_FingerDragBegin;
  // finger, start, direction, pixels a second
  static inline PerRun<CallbackList<int, Vec2, SwipeDirection, float>> On_FingerSwipe;

  // Run by Input once a frame.
  static void Recognise();
};

}  // namespace engine
