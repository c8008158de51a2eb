/*
 * Times two costs apart: carving obstacles out of a room, and finding one path through a room
 * carved beforehand. Both benchmarks take their room from the same function, so the figures
 * describe the same layout.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/walkable_area.h"

namespace engine {
namespace {

// Twenty boxes in staggered rows, so that a walk across the room has to weave between them.
WalkableArea ClutteredRoom() {
  std::vector<WalkableArea::Obstacle> obstacles;
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 4; ++row) {
      // Even columns have rows from y = -3.75 and odd ones from -2.65, so the gaps of neighbouring
      // columns do not line up.
      const float stagger = column % 2 == 0 ? 0 : 1.1f;
      obstacles.push_back(
          {Corners(Rect::Around({-6 + 3.f * column, -3.75f + 2.1f * row + stagger}, {1, 1.3f}))});
    }
  }
  return {{Corners({{-9, -5}, {9, 5}})}, obstacles, 0.15f};
}

void PathAmong20Obstacles(benchmark::State& state) {
  const WalkableArea area = ClutteredRoom();
  for ([[maybe_unused]] auto run : state) {
    // Keeps the compiler from dropping a path that nothing reads.
    benchmark::DoNotOptimize(area.FindPath({-8.5f, -4}, {8.5f, 4}));
  }
}
BENCHMARK(PathAmong20Obstacles)->Unit(benchmark::kMillisecond);

void CarveOut20Obstacles(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(ClutteredRoom());
}
BENCHMARK(CarveOut20Obstacles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
