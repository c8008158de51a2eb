// The game.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/data_folder_lock.h"
#include "app/game_run.h"
#include "app/version.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/window.h"
#include "engine/render/drawing.h"

namespace {

using namespace engine;

// Locals are destroyed in reverse, so the order here matters: the run ends first, then its window,
// and the lock goes last. Another game therefore cannot take the folder while this one is still
// quitting.
void Play(app::Options options) {
  if (options.dataDir.empty()) options.dataDir = app::DefaultDataDir();
  // Else the game would start a new one, and could never save it.
  if (Files::Exists(options.dataDir)) {
    throw Error(
        fmt::format("数据文件夹 {} 是一个文件；请用 --data-dir 指定文件夹", options.dataDir));
  }
  // Settled before the lock is tried, because the message for a held folder reads its texts from
  // these folders.
  if (options.content.empty()) options.content = {app::FindContent()};
  const app::DataFolderLock lock(options.dataDir);
  if (lock.HeldElsewhere()) {
    const std::string message = app::AlreadyOpenMessage(options.content);
    // Shown in a box as well as thrown, since a player who started the game from a desktop may see
    // no terminal.
    ShowMessageBox(app::kProductName, message);
    throw Error(message);
  }
  Application::QuitOnSignals();
  const auto window = OpenWindow({app::kProductName, options.window, options.fullscreen});
  app::GameRun run(options, *window);
  Random::Shared() = Random(static_cast<uint64_t>(LocalClock::Now().Ticks()));
  run.LoadFirstScene();
  for (app::FramePacer pacer; !Application::IsQuitting();) {
    run.Frame(pacer.NextFrame());
    Drawing::Present();
  }
}

}  // namespace

int main(int argc, char** argv) {
  Application::TuneHeapForWindow();
  try {
    app::Options options;
    CLI::App parser("A boy searches a house of thirty-one odd rooms for his father.", "thirtyone");
    app::AddOptions(parser, options);
    // Exits by itself for help, version and bad options, so a return value of 1 means that the
    // game failed to start or run.
    app::ParseOrExit(parser, argc, argv);
    Play(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "thirtyone: {}\n", error.what());
    return 1;
  }
}
