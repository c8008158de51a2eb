// The real game, room by room. docs/performance.md has the targets and the last figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "allocations.h"
#include "engine/platform/device.h"
#include "engine/platform/process.h"
#include "playtest/player.h"
#include "shell/app/zub_manager.h"
#include "shell/zub.h"

namespace play {
namespace {

constexpr int kRooms = 31;
constexpr const char* kOtherLevels[] = {"Secret", "Story1", "Story2",
                                        "Story3", "Story4", "StoryFail"};

// Rooms by their numbers, then the other levels.
std::string LevelId(int64_t number) {
  return number <= kRooms ? std::to_string(number) : kOtherLevels[number - kRooms - 1];
}

double MsSince(double began) { return (RealTime::Seconds() - began) * 1000; }

template <class T>
T Percentile(std::vector<T> values, size_t percent) {
  std::sort(values.begin(), values.end());
  return values.at(values.size() * percent / 100);
}

// The window benchmarks are skipped without one.
bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display; use xvfb-run");
  return false;
}

enum class View { Headless, Window };

// A saved game, continued in room 2 at 1920 x 1080, running as fast as it can.
struct Game {
  explicit Game(View view)
      : player({.show = view == View::Window, .paced = false, .stats = &stats}) {
    Log::SetEcho(true, LogLevel::Warning);
    for (const char* step :
         {"given level 2", "until page Menu", "click @Continue", "until control"}) {
      player.Do(step);
    }
  }
  ~Game() { player.Finish(); }

  // Returns after the level's first frame.
  void Enter(const std::string& level) {
    game::Zub::GotoLevel({.level = level});
    player.Frames(3);
    player.WaitFor([] { return !game::ZubManager::IsLoading(); }, 60);
    if (game::ZubManager::Current()->CurrentLevel() != level)
      throw Failure("cannot enter " + level);
  }

  // Sends the hero left and right for ten seconds.
  void Stroll() {
    for (const char* step :
         {"stick left 1 0 2", "stick left -1 0 3", "stick left 1 0 3", "stick left -1 0 2"}) {
      player.Do(step);
    }
  }

  Stats stats;
  Player player;
};

// Update and draw list while the hero walks, then how many of 600 idle frames allocate.
void RoomFrames(benchmark::State& state) {
  Game game(View::Headless);
  game.Enter(LevelId(state.range(0)));
  game.player.Wait(10);
  game.stats.frameMs.clear();
  for (auto _ : state) game.Stroll();
  state.counters["p50_ms"] = Percentile(game.stats.frameMs, 50);
  state.counters["p99_ms"] = Percentile(game.stats.frameMs, 99);

  game.player.Wait(10);
  game.stats.frameMs.clear();
  int allocating = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const int64_t before = AllocationCount();
    game.player.Frames();
    allocating += AllocationCount() > before ? 1 : 0;
  }
  state.counters["allocating_frames"] = allocating;
}
BENCHMARK(RoomFrames)->DenseRange(1, kRooms)->Iterations(5)->Unit(benchmark::kMillisecond);

// The whole game as the tests play it. Run from the top of the repository.
void HeadlessPlay(benchmark::State& state) {
  Log::SetEcho(true, LogLevel::Warning);
  const std::vector<Step> steps = ReadScript("tests/play/full_game_mouse.play");
  for (auto _ : state) {
    const double began = RealTime::Seconds();
    Player player({});
    const DateTime start = player.clock;
    for (const Step& step : steps) {
      if (!step.text.starts_with("shot ")) player.Do(step.text);
    }
    player.Finish();
    const double gameSeconds = static_cast<double>(player.clock.Ticks() - start.Ticks()) / 1e7;
    state.counters["game_s"] = gameSeconds;
    state.counters["speedup"] = gameSeconds / (RealTime::Seconds() - began);
  }
}
BENCHMARK(HeadlessPlay)->Iterations(1)->Unit(benchmark::kSecond);

// From the request to the first frame on the screen, on a first visit.
void WindowLoad(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Game game(View::Window);
  const std::string level = LevelId(state.range(0));
  if (level == "2") game.Enter("1");
  for (auto _ : state) game.Enter(level);
  state.SetLabel(level);
}
BENCHMARK(WindowLoad)
    ->DenseRange(1, kRooms + std::size(kOtherLevels))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Whole frames, painted and shown.
void WindowFrames(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Game game(View::Window);
  game.Enter(LevelId(state.range(0)));
  game.player.Wait(0.5f);
  std::vector<double> frameMs;
  for (auto _ : state) {
    const double began = RealTime::Seconds();
    game.player.Frames();
    frameMs.push_back(MsSince(began));
  }
  state.counters["fps"] = 1000 / Percentile(frameMs, 50);
}
BENCHMARK(WindowFrames)->DenseRange(1, kRooms)->Iterations(60)->Unit(benchmark::kMillisecond);

// Round and round the house. The peak is the process's, so run this one alone.
void WindowMemory(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Game game(View::Window);
  int changes = 0;
  for (auto _ : state) {
    game.Enter(LevelId(changes % kRooms + 1));
    game.player.Frames(3);
    const int laps = ++changes / kRooms;
    if (changes % kRooms == 0 && (laps & (laps - 1)) == 0) {
      state.counters[fmt::format("lap{:02}_mb", laps)] = Device::Memory().residentMb;
    }
  }
  state.counters["peak_mb"] = Device::Memory().peakResidentMb;
}
BENCHMARK(WindowMemory)->Iterations(500)->Unit(benchmark::kMillisecond);

// A new process that opens its window, shows one frame and quits.
void WindowLaunch(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  for (auto _ : state) {
    if (!Process::RunInShell("./playtest --show /dev/null >/dev/null", Device::ProgramFolder())) {
      state.SkipWithError("playtest failed");
      break;
    }
  }
}
BENCHMARK(WindowLaunch)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace play
