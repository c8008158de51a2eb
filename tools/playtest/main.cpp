// Plays scripts against the game's own code, headless and faster than real time.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "playtest/player.h"

namespace {

using namespace play;

// Runs while the failed player still exists, since the picture comes from its live game. The
// process id in the folder name keeps runs that go on side by side from writing over one another.
void Report(Player& player, const std::string& script, const Step& step, const char* what) {
  fmt::print("{}: {}: {}\n", step.where, step.text, what);
  const std::string path =
      fmt::format("{}/playtest-{}/{}.png", std::filesystem::temp_directory_path().string(),
                  getpid(), Files::NameOf(script));
  try {
    player.Shot(path);
    fmt::print("screenshot: {}\n", path);
  } catch (const std::exception& error) {
    // `Shot` throws when the game has already quit, and the failed step must still be reported
    // then.
    fmt::print("no screenshot: {}\n", error.what());
  }
}

// Scripts know the way into every room, puzzle and window, which random input would seldom find.
void HandOverToMonkey(std::vector<Step>& steps, int seed, float seconds) {
  // Leading `given` and `allow` lines are no place to break off, as the game has not started
  // there.
  const auto first = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
    return !step.text.starts_with("given ") && !step.text.starts_with("allow ");
  });
  if (first == steps.end()) throw Failure("the script has no step for the monkey to follow");
  const int last = Random(seed).Range(0, static_cast<int>(steps.end() - first));
  const std::string where = "after " + first[last].where;
  steps.erase(first + last + 1, steps.end());
  steps.push_back({where, fmt::format("monkey {} {}", seed, seconds)});
  steps.push_back({where, "back-out"});
}

// One player, and so one fresh game, for one script.
bool Play(const std::string& script, const std::vector<Step>& steps, const PlayOptions& options) {
  Player player(options);
  Step current;
  try {
    // `current` outlives the loop, so the handler can name the step that threw.
    for (const Step& step : steps) player.Do((current = step).text);
    current = {script, "at the end"};
    // Closing down can fail too, through errors logged on the way out, and that fails the script.
    player.Finish();
    return true;
  } catch (const std::exception& error) {
    Report(player, script, current, error.what());
    return false;
  }
}

// Sorts the samples in place for the percentile: of 200 frames, index 198 is shown. The samples
// come from all the scripts together, as does the wall time.
void PrintStats(Stats& stats, double wallSeconds) {
  std::sort(stats.frameMs.begin(), stats.frameMs.end());
  fmt::print("frames {}\n", stats.frameMs.size());
  fmt::print("speedup {:.1f}\n", stats.gameSeconds / wallSeconds);
  fmt::print("frame_ms_p99 {:.3f}\n",
             stats.frameMs.empty() ? 0 : stats.frameMs[stats.frameMs.size() * 99 / 100]);
  fmt::print("level_load_ms_max {:.1f}\n", stats.longestLoadMs);
  fmt::print("peak_rss_mb {:.1f}\n", Device::Memory().peakResidentMb);
}

}  // namespace

int main(int argc, char** argv) try {
  PlayOptions options;
  std::vector<std::string> scripts;
  bool withStats = false, verbose = false;
  float monkeySeconds = 0;
  int seed = 1;
  CLI::App parser("Plays scripts against the game.", "playtest");
  app::AddOptions(parser, options.game);
  parser.add_flag("--show", options.show, "Play in a real window, in real time");
  parser.add_flag("--stats", withStats, "End with measurements");
  parser.add_flag("--verbose", verbose, "Print the game's whole log");
  parser.add_option("--monkey", monkeySeconds,
                    "Break off at a random step for so many seconds of random input");
  parser.add_option("--seed", seed, "Decides the monkey's step and input");
  parser.add_option("scripts", scripts, "Play scripts")->required()->check(CLI::ExistingFile);
  app::ParseOrExit(parser, argc, argv);
  if (options.show) Application::TuneHeapForWindow();
  Log::SetEcho(true, verbose ? LogLevel::Info : LogLevel::Warning);

  Stats stats;
  // Without `--stats` the pointer stays null, and the player then measures nothing.
  if (withStats) options.stats = &stats;
  const double began = RealTime::Seconds();
  size_t passed = 0;
  for (const std::string& script : scripts) {
    // A script that cannot be read counts as failed, because `passed` stays as it is, and the next
    // one still gets its turn.
    try {
      std::vector<Step> steps = ReadScript(script);
      if (monkeySeconds > 0) HandOverToMonkey(steps, seed, monkeySeconds);
      passed += Play(script, steps, options) ? 1 : 0;
    } catch (const std::exception& error) {
      fmt::print(stderr, "playtest: {}\n", error.what());
    }
  }
  fmt::print("{} passed, {} failed\n", passed, scripts.size() - passed);
  if (withStats) PrintStats(stats, RealTime::Seconds() - began);
  return passed == scripts.size() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 1;
}
