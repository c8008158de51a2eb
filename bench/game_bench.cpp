// The real game, room by room. docs/performance.md has the targets and the last figures.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

#include "allocations.h"
#include "engine/input/input.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/process.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "menus/title/menu_scene.h"
#include "playtest/player.h"
#include "playtest/targets.h"
#include "shell/app/zub_manager.h"
#include "shell/effects/camera_fade.h"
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
// And sets the allocator's options as the game does, for the window benchmarks that follow.
bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) {
    Application::TuneHeapForWindow();
    return true;
  }
  state.SkipWithError("no display; use xvfb-run");
  return false;
}

enum class View { Headless, Window };

// The time that the whole process has spent on the processor, in all of its threads.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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
  // In real time, in a window of 1728 x 972.
  explicit Game(const std::string& level)
      : player({.game = {.edition = "global", .window = {1728, 972}}, .show = true}) {
    Log::SetEcho(true, LogLevel::Warning);
    player.Do("given level " + level);
    player.Do("until page Menu");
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

// Frames painted and shown: with the room left alone, and while a fade changes all of it.
void WindowFrames(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Game game(View::Window);
  game.Enter(LevelId(state.range(0)));
  game.player.Wait(0.5f);
  const auto timed = [&game](std::vector<double>& frameMs) {
    const double began = RealTime::Seconds();
    game.player.Frames();
    frameMs.push_back(MsSince(began));
  };
  std::vector<double> frameMs, fadeMs;
  for (auto _ : state) timed(frameMs);
  state.counters["fps"] = 1000 / Percentile(frameMs, 50);
  const Ref<game::CameraFade> fade = Scenes::FindAll<game::CameraFade>().front();
  fade->LightToDark(0.5f);
  for (int frame = 0; frame < 30; ++frame) timed(fadeMs);
  fade->DarkToLight(0.5f);
  for (int frame = 0; frame < 30; ++frame) timed(fadeMs);
  state.counters["fading_fps"] = 1000 / Percentile(fadeMs, 50);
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

// The processor time of the whole process over 30 s in real time, at the title or in a room, left
// alone or walked to and fro with the pad's stick.
void WindowCpu(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const int64_t room = state.range(0);
  const bool walking = state.range(1) != 0;
  Game game(room == 0 ? "1" : LevelId(room));
  if (room != 0) {
    game.player.Do("click @Continue");
    game.player.Do("until control");
  }
  game.player.Wait(3);
  for (auto _ : state) {
    const double began = CpuSeconds(), realBegan = RealTime::Seconds();
    if (walking) {
      for (int i = 0; i < 3; ++i) game.Stroll();
    } else {
      game.player.Wait(30);
    }
    state.counters["cores"] = (CpuSeconds() - began) / (RealTime::Seconds() - realBegan);
  }
  state.SetLabel(room == 0 ? "title" : fmt::format("room {}{}", room, walking ? ", walking" : ""));
}
BENCHMARK(WindowCpu)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({30, 0})
    ->Args({1, 1})
    ->Args({30, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// From the start of a run until the title takes a click, in real time and in the game's own
// frame loop. Settings is clicked in every frame from when it can be hit, until the title answers
// by curling its finger.
void WindowFirstInput(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Log::SetEcho(true, LogLevel::Warning);
  app::Options options{.edition = state.range(0) == 0 ? "global" : "desktop",
                       .window = {1728, 972}};
  const auto answered = [] {
    const auto fingers = Scenes::FindAll<game::MenuFingerAnim>();
    return std::any_of(fingers.begin(), fingers.end(),
                       [](const auto& finger) { return finger->IsTurning(); });
  };
  double total = 0, longest = 0;
  for (auto _ : state) {
    TempFolder data;
    options.dataDir = data.Path();
    const double began = RealTime::Seconds();
    double answer = 0;
    {
      const auto window = OpenWindow({"benchmark", options.window});
      app::GameRun run(options, *window);
      run.LoadFirstScene();
      for (app::FramePacer pacer; answer == 0 && RealTime::Seconds() - began < 20;) {
        const std::vector<Ref<Object>> found = FindTargets("@Settings");
        if (const auto point = found.size() == 1 ? Picking::AimAt(*found[0]) : std::nullopt) {
          Input::Post(MouseMoveEvent{*point});
          Input::Post(MouseButtonEvent{MouseButton::Left, true});
          Input::Post(MouseButtonEvent{MouseButton::Left, false});
        }
        run.Frame(pacer.NextFrame());
        Drawing::Present();
        if (answered()) answer = RealTime::Seconds() - began;
      }
    }
    if (answer == 0) return state.SkipWithError("the title never answered");
    total += answer;
    longest = std::max(longest, answer);
  }
  state.counters["input_s"] = total / static_cast<double>(state.iterations());
  state.counters["input_s_max"] = longest;
  state.SetLabel(options.edition);
}
BENCHMARK(WindowFirstInput)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kSecond);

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
