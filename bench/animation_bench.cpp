/*
 * Times a frame in which fifty animated skeletons step and then draw into one list. The scene is
 * loaded and stepped once before the loop, so that loading stays out of the measured time, and the
 * skeletons are looked up once for all the iterations.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/skeleton.h"
#include "engine/animation/types.h"
#include "engine/io/content.h"
#include "engine/render/draw_list.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "support/built_content.h"

namespace engine {
namespace {

// One frame of fifty walking heroes, twenty bones each: time, poses and quads.
void FiftySkeletons(benchmark::State& state) {
  TypeRegistry types;
  RegisterAnimation(types);
  Runtime runtime(types);
  MountBuiltContent();
  Content::MountText("Stages/Crowd.scene.yaml", R"(
- { name: "Walker${index}", each: 50, step: [0.3, 0],
    Skeleton: { data: Characters/Pim, animation: walk, loop: true } }
)");
  Scenes::Load("Crowd");
  runtime.Step(1 / 60.f);
  const auto skeletons = Scenes::FindAll<Skeleton>();

  DrawList list;
  for ([[maybe_unused]] auto run : state) {
    runtime.Step(1 / 60.f);
    list.Begin({1920, 1080});
    // At 100 pixels to a unit, walkers 0.3 apart put the fiftieth at 200 + 14.7 * 100 = 1670,
    // inside the width of 1920.
    list.SetView(Affine::From({200, 200}, 0, {100, 100}));
    for (const Ref<Skeleton>& skeleton : skeletons) skeleton->Draw(list);
  }
  state.counters["quads"] = static_cast<double>(list.Quads().size());
}
BENCHMARK(FiftySkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
