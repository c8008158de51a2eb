// Reads all content without running it, and prints "file:line: what is wrong" for every mistake.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <set>

#include "app/game_run.h"
#include "data/tables/table_check.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/sound_check.h"
#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace {

using namespace engine;

void CheckFile(const std::string& path) {
  if (path.ends_with(SkeletonAsset::kExtension)) {
    SkeletonAsset::Load(path.substr(0, path.size() - SkeletonAsset::kExtension.size()));
  } else if (path.ends_with(".asset.yaml") || path.ends_with(".bank.yaml")) {
    Content::ReadData(path);
  } else {
    Scenes::CheckFile(path);
  }
}

size_t Check(const app::Options& options) {
  std::set<std::string> mistakes;
  const Tracked listener;
  Log::SetEcho(false);
  Log::Hook().Add(&listener, [&mistakes](LogLevel level, const std::string& text) {
    if (level >= LogLevel::Error && mistakes.insert(text).second) fmt::print("{}\n", text);
  });

  Window window;
  const app::GameRun run(options, window);
  run.RequireFirstScene();
  Texture::SetDecoding(Texture::Decoding::ToCheck);
  CheckSoundContent();
  game::CheckTables();
  for (const std::string& path : Content::List(".yaml")) CheckFile(path);
  return mistakes.size();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    app::Options options;
    CLI::App parser("Checks the game's content.", "check-content");
    parser.add_option("--content", options.content,
                      "Another built content folder; may be repeated");
    app::ParseOrExit(parser, argc, argv);
    return Check(options) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "check-content: {}\n", error.what());
    return 1;
  }
}
