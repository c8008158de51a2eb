// A frame of a crowded scene: updating it and building its draw list.
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/types.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "support/built_content.h"

namespace engine {
namespace {

struct Spinner : Component {
  void Update() override { Owner().SetLocalAngle(Owner().LocalAngle() + 90 * Time::Delta()); }
};

// 2,000 objects, all in view; the argument says how many of them turn.
void CrowdedFrame(benchmark::State& state) {
  TypeRegistry types;
  RegisterRender(types);
  Runtime runtime(types);
  MountBuiltContent();
  Drawing::Start();
  Content::MountText("Stages/Crowd.scene.yaml", R"(
- { name: Eye, Camera: {} }
- { name: "Sign${index}", each: 19, at: [-9, 5], step: [1, 0], WorldText: { text: "门 ${index}" } }
- { name: "Tile${index}", each: 1980, at: [-9, 4], step: [0.3, -0.25], columns: 60,
    Sprite: { picture: Test/Swatches/red } })");
  Scenes::Load("Crowd");
  runtime.Step(1 / 60.f);
  const auto objects = Scenes::TopObjects();
  for (int i = 0; i < state.range(0); ++i) objects[objects.size() - 1 - i]->Add<Spinner>();
  for (int i = 0; i < 3; ++i) runtime.Step(1 / 60.f);

  const int64_t before = AllocationCount();
  for (auto _ : state) runtime.Step(1 / 60.f);
  const int64_t made = AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(made);
  // Counted on one more frame, so that the painting's listener, which tracks damage, stays out of
  // the timed ones.
  size_t quads = 0;
  Drawing::OnPainting().Add(
      [&quads](const DrawList& list, const Damage&) { quads = list.Quads().size(); });
  runtime.Step(1 / 60.f);
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(CrowdedFrame)->Arg(0)->Arg(1980)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
