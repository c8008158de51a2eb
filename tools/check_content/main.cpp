// Reads all content without running it, and prints "file:line: what is wrong" for every mistake.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <set>

#include "app/game_run.h"
#include "bake_art/inventory.h"
#include "data/tables/table_check.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/sound_check.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/content.h"
#include "engine/io/files.h"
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

// Many files are named only by code, and half a file may read as a whole one.
bool IsAsBuilt(const std::string& folder) {
  const auto inventory = Files::ReadIfExists(fmt::format("{}/{}", folder, bake::kInventory));
  bool intact = true;
  for (const std::string& line : Split(inventory.value_or(""), '\n')) {
    const size_t space = line.find(' ');
    if (space == line.npos) continue;
    const std::string path = line.substr(space + 1);
    const std::optional<std::string> bytes = Files::ReadIfExists(folder + "/" + path);
    if (bytes && bake::Checksum(*bytes) == line.substr(0, space)) continue;
    fmt::print("{}: {} since the content was built\n", path, bytes ? "changed" : "removed");
    intact = false;
  }
  return intact;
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
    if (options.content.empty()) options.content = {app::FindContent()};
    if (!std::all_of(options.content.begin(), options.content.end(), IsAsBuilt)) return 1;
    return Check(options) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "check-content: {}\n", error.what());
    return 1;
  }
}
