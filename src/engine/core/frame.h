// Game time, and the points of a frame at which facilities do their work.
#pragma once

#include <cstdint>

#include "engine/core/callback.h"

namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  // Sums of frame times fall just short of round numbers; waits end this much early.
  static constexpr double kSlack = 1e-4;

  // Scaled seconds since the last frame; `kFixedStep` inside a physics step.
  static float Delta();
  static float UnscaledDelta();
  // Seconds since the run began.
  static double Now();
  static double UnscaledNow();
  static int64_t FrameCount();
  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Runtime;
  static void Advance(float seconds);
  static void SetInFixedStep(bool inside);
};

// A frame runs, in this order:
//   finished scene loads, Input, { FixedUpdate, Physics } for each physics step due,
//   Update, timers, routines, Animation, LateUpdate, Layout, Draw, end-of-frame routines.
// Components start before each of these; destruction happens before Draw and at the very end.
// `Quit` is raised once, on an orderly end of the run, while every object is still alive.
enum class Phase { Input, Physics, Animation, Layout, Draw, Quit };

class Frame {
 public:
  static CallbackList<>& On(Phase phase);
};

}  // namespace engine
