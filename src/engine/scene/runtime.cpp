/*
 * Drives a run from construction to teardown. Each step clamps the frame time, advances scene
 * loads and then takes input, fixed steps, updates, animation, layout and drawing in a set order.
 */
#include "engine/scene/runtime.h"

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// After a stall the game slows down rather than jump, which also bounds the physics catch-up.
constexpr float kLongestFrame = 0.25f;

void Run(Phase phase) {
  World::Get().StartNewComponents();
  Frame::On(phase).Raise();
}

}  // namespace

Runtime::Runtime(const TypeRegistry& types) { World::Get().types = &types; }

Runtime::~Runtime() {
  Frame::On(Phase::Quit).Raise();
  World::Get().DestroyEverything();
  detail::ReleaseRunState();
}

void Runtime::Step(float seconds) {
  World& world = World::Get();
  Time::Advance(Clamp(seconds, 0.f, kLongestFrame));
  Scenes::AdvanceLoads();
  Run(Phase::Input);

  // Whole steps are paid off and the rest carries over: were the step 0.02, a debt of 0.05 would
  // run two and keep 0.01.
  fixedDebt_ += Time::Delta();
  Time::SetInFixedStep(true);
  for (; fixedDebt_ >= Time::kFixedStep; fixedDebt_ -= Time::kFixedStep) {
    world.FixedUpdate();
    Run(Phase::Physics);
    Routines::Resume(Routines::Moment::FixedStep);
  }
  Time::SetInFixedStep(false);

  world.Update();
  RunTimers();
  Routines::Resume(Routines::Moment::Frame);
  Run(Phase::Animation);
  world.LateUpdate();
  Run(Phase::Layout);
  world.DestroyDoomed();
  Run(Phase::Draw);
  Routines::Resume(Routines::Moment::EndOfFrame);
  // Catches what was doomed during drawing or by the end-of-frame routines.
  world.DestroyDoomed();
}

}  // namespace engine
