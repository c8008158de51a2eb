/*
 * Turns the left mouse button and the touches of a frame into finger notices. Recognise passes
 * each of them to Follow, which keeps a Finger per number and raises the down and the start of a
 * drag. Lift then raises the up, followed by a tap if the finger stayed in place, or by a swipe if
 * it was dragged far, fast and straight enough. The fingers outlive their lifts, since a series of
 * taps is counted across them.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

// Distances are shares of the screen's height.
constexpr float kTapTolerance = 0.015f;
constexpr float kShortestSwipe = 0.04f;
constexpr float kSlowestSwipe = 0.1f;       // a second
// A move of 14 by 10 is a swipe along the first axis, as 14 > 13; one of 12 by 10 has no
// direction.
constexpr float kSwipeStraightness = 1.3f;  // along over across
// Seconds from the lift of one tap to the press of the next.
constexpr double kTapSeriesGap = 0.3;

struct Finger {
  bool down = false;
  bool dragged = false;
  Vec2 start;
  double downTime = 0;
  double dragTime = 0;
  int taps = 0;
  Vec2 lastTap;
  double lastTapTime = 0;
};

struct State {
  std::array<Finger, 5> fingers;
  bool mouseIsFinger = false;
};

PerRun<State> state;

float ScreensBetween(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) / Screen::Height(); }

SwipeDirection DirectionOf(Vec2 move) {
  if (std::abs(move.x) > std::abs(move.y) * kSwipeStraightness) {
    return move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  }
  if (std::abs(move.y) > std::abs(move.x) * kSwipeStraightness) {
    return move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
  }
  return SwipeDirection::None;
}

void Lift(int index, Finger& finger, Vec2 position) {
  const double now = Time::UnscaledNow();
  finger.down = false;
  Gestures::On_FingerUp().Raise(index, position, static_cast<float>(now - finger.downTime));

  if (!finger.dragged) {
    // The gap ends at the press, so holding the second tap for long does not break the series. The
    // place is compared with the latest tap, not with the first.
    const bool sameSeries = finger.downTime - finger.lastTapTime <= kTapSeriesGap &&
                            ScreensBetween(position, finger.lastTap) <= kTapTolerance;
    finger.taps = sameSeries ? finger.taps + 1 : 1;
    finger.lastTap = position;
    finger.lastTapTime = now;
    Gestures::On_FingerTap().Raise(index, position, finger.taps);
    return;
  }
  // Timed from the first movement: a finger may rest before it flicks.
  const float length = ScreensBetween(position, finger.start);
  // A drag can begin and end in the same frame, which would make the time 0. It counts as a
  // sixtieth of a second at least.
  const float speed = length / static_cast<float>(std::max(now - finger.dragTime, 1.0 / 60));
  const SwipeDirection direction = DirectionOf(position - finger.start);
  if (length >= kShortestSwipe && speed >= kSlowestSwipe && direction != SwipeDirection::None) {
    Gestures::On_FingerSwipe().Raise(index, finger.start, direction, speed * Screen::Height());
  }
}

void Follow(const Touch& touch) {
  // There is room for five fingers; touches numbered higher raise nothing.
  if (touch.id >= static_cast<int>(state().fingers.size())) return;
  Finger& finger = state().fingers[touch.id];
  if (touch.phase == TouchPhase::Began) {
    finger.down = true;
    finger.dragged = false;
    finger.start = touch.position;
    finger.downTime = Time::UnscaledNow();
    Gestures::On_FingerDown().Raise(touch.id, touch.position);
  }
  // Passes over a touch whose start was not followed, such as touch 0 when it came down while the
  // mouse was finger 0. It stays ignored until it begins anew.
  if (!finger.down) return;
  // Tested before the lift, so a flick whose only movement comes with its end still counts as a
  // drag.
  if (!finger.dragged && ScreensBetween(touch.position, finger.start) > kTapTolerance) {
    finger.dragged = true;
    finger.dragTime = Time::UnscaledNow();
    Gestures::On_FingerDragBegin().Raise(touch.id, touch.position, finger.start);
  }
  if (touch.phase == TouchPhase::Ended) Lift(touch.id, finger, touch.position);
}

}  // namespace

void Gestures::Recognise() {
  // The mouse and the first touch share finger 0; whichever came down first keeps it.
  bool& mouseIsFinger = state().mouseIsFinger;
  // A button pressed while a touch is on the screen stays out until it is pressed again.
  if (Input::MouseDown(MouseButton::Left) && Input::Touches().empty()) {
    mouseIsFinger = true;
    Follow({0, TouchPhase::Began, Input::MousePosition()});
  } else if (mouseIsFinger) {
    // Cleared in the frame of the release, so a touch 0 that begins in that frame is followed by
    // the loop below.
    mouseIsFinger = Input::MouseHeld(MouseButton::Left);
    Follow({0, mouseIsFinger ? TouchPhase::Moved : TouchPhase::Ended, Input::MousePosition()});
  }
  for (const Touch& touch : Input::Touches()) {
    if (touch.id != 0 || !mouseIsFinger) Follow(touch);
  }
}

}  // namespace engine
