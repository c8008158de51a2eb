/*
 * Holds the clock and one callback list for each phase, both kept per run through `PerRun`.
 * `Time::Advance` moves the clock on by a frame, and the other `Time` functions read or set it.
 */
#include "engine/core/frame.h"

#include <algorithm>
#include <array>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct Clock {
  double now = 0, unscaledNow = 0;
  float delta = 0, unscaledDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool inFixedStep = false;
};

PerRun<Clock> gameClock;
// Sized by `Quit`, which therefore has to stay the last phase.
PerRun<std::array<CallbackList<>, static_cast<size_t>(Phase::Quit) + 1>> phases;

}  // namespace

float Time::Delta() { return gameClock().inFixedStep ? kFixedStep : gameClock().delta; }
float Time::UnscaledDelta() { return gameClock().unscaledDelta; }
double Time::Now() { return gameClock().now; }
double Time::UnscaledNow() { return gameClock().unscaledNow; }
int64_t Time::FrameCount() { return gameClock().frame; }
float Time::Scale() { return gameClock().scale; }
void Time::SetScale(float scale) { gameClock().scale = std::max(scale, 0.f); }
void Time::SetInFixedStep(bool inside) { gameClock().inFixedStep = inside; }

void Time::Advance(float seconds) {
  Clock& clock = gameClock();
  clock.unscaledDelta = seconds;
  // At scale 0.5, a frame of 0.02 seconds adds 0.01 to `now` and 0.02 to `unscaledNow`.
  clock.delta = seconds * clock.scale;
  clock.unscaledNow += clock.unscaledDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

CallbackList<>& Frame::On(Phase phase) { return phases()[static_cast<size_t>(phase)]; }

}  // namespace engine
