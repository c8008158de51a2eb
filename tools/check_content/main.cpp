// Reads all content without running it, and prints "file:line: what is wrong" for every mistake.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <set>
#include <tuple>

#include "app/game_run.h"
#include "bake_art/inventory.h"
#include "data/tables/table_check.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/sound_check.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/content.h"
#include "engine/io/data.h"
#include "engine/io/files.h"
#include "engine/render/font.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace {

using namespace engine;

// Results are dropped, because Check counts mistakes from what is logged meanwhile. The skeleton's
// extension is cut off, as Load is given the bare name.
void CheckFile(const std::string& path) {
  if (path.ends_with(SkeletonAsset::kExtension)) {
    SkeletonAsset::Load(path.substr(0, path.size() - SkeletonAsset::kExtension.size()));
  } else if (path.ends_with(".asset.yaml") || path.ends_with(".bank.yaml")) {
    Content::ReadData(path);
  } else {
    Scenes::CheckFile(path);
  }
}

// Files that the game's code opens by a fixed path, which no content names.
constexpr std::string_view kNamedByCode[] = {
    "Stages/Logo.scene.yaml", "Stages/MainScene.scene.yaml", "AntiSetting.asset.yaml",
    "GameSkin.asset.yaml", "Privacy_CN.txt", "Banks/posted-by-code.txt", "Fonts/Latin.font",
    "Fonts/Chinese.font",
    // The china edition's interface: without it there is no privacy consent or registration.
    "AntiCanvas.yaml", "AntiDarkModal.yaml", "AntiMessageBoard.yaml", "UI/Stage.yaml",
    "Windows/AntiAddictionPrivacyWindow.yaml", "Windows/AntiPrivacyDetailWindow.yaml",
    "Windows/AntiAddictionRegisterWindow.yaml", "Windows/AntiAddictionWarningWindow.yaml",
    "Windows/AgeTipWindow.yaml"};

// The title menu picks the game's name by the language.
constexpr std::string_view kPicturesNamedByCode[] = {"Menus/Names/name_cn", "Menus/Names/name_en"};

void NeedFile(std::string_view path, const Location& namedAt) {
  if (!Content::Exists(path)) ReportContentError(namedAt, fmt::format("没有 {}", path));
}

// The manager's screens are templates, found by name under its folders.
void CheckScreens(const Data& node) {
  // Looks for a manager at this node, then goes on into the items below, so it is found at any
  // depth of the stage.
  if (const Data* manager = node.IsMap() ? node.Find("ZubManager") : nullptr) {
    for (const auto& [list, folder, otherwise] : {std::tuple("sceneCfgs", "sceneFolder", "Scenes"),
                                                  {"windowCfgs", "windowFolder", "Windows"}}) {
      const Data* named = manager->Find(folder);
      const Data* screens = manager->Find(list);
      for (const Data& screen : screens ? screens->items : std::vector<Data>()) {
        const Data* name = screen.Find("resourceName");
        if (!name) continue;
        // Without a folder of its own the list uses the default one, so a window named Shop is
        // looked for at Windows/Shop.yaml. The mistake is reported where the name stands.
        NeedFile(fmt::format("{}/{}.yaml", named ? named->text : otherwise, name->text),
                 name->where);
      }
    }
  }
  for (const Data& item : node.items) CheckScreens(item);
}

void CheckNamedByCode() {
  for (const std::string_view path : kNamedByCode) {
    if (!Content::Exists(path)) Log::Error("{}：缺失，但游戏代码会打开它", path);
  }
  for (const std::string_view name : kPicturesNamedByCode) {
    const Picture picture = Picture::Load(name);
    picture ? picture.GetTexture()->Request({}) : Log::Error("{}：缺失，但游戏代码会显示它", name);
  }
  // A missing stage is skipped quietly here, as the loop over kNamedByCode has reported it
  // already.
  if (const Data* stage = Content::ReadData("Stages/MainScene.scene.yaml")) CheckScreens(*stage);
  Font::Named("Latin").Find(U'A');  // opens every font, as the first text drawn does
}

// Many files are named only by code, and half a file may read as a whole one.
bool IsAsBuilt(const std::string& folder) {
  // Without an inventory there are no lines to compare, so the folder passes. Files that the
  // inventory does not list are not looked at.
  const auto inventory = Files::ReadIfExists(fmt::format("{}/{}", folder, bake::kInventory));
  bool intact = true;
  for (const std::string& line : Split(inventory.value_or(""), '\n')) {
    // A line is a checksum, a space and a path. Cutting at the first space lets the path hold
    // spaces itself, and the empty piece after a final line break is skipped.
    const size_t space = line.find(' ');
    if (space == line.npos) continue;
    const std::string path = line.substr(space + 1);
    const std::optional<std::string> bytes = Files::ReadIfExists(folder + "/" + path);
    if (bytes && bake::Checksum(*bytes) == line.substr(0, space)) continue;
    fmt::print("{}: {} since the content was built\n", path, bytes ? "changed" : "removed");
    // The loop goes on after a mismatch, so that one run names every changed or removed file in
    // the folder.
    intact = false;
  }
  return intact;
}

// Returns the number of different mistakes. Anything logged at Error or above counts as one,
// whichever check it comes from.
size_t Check(const app::Options& options) {
  std::set<std::string> mistakes;
  const Tracked listener;
  Log::SetEcho(false);
  // Hooked before the window and the run are made, so that errors during their start count too.
  // The set lets a repeated text print once, and the log's own echo is off so that it does not
  // print it again.
  Log::Hook().Add(&listener, [&mistakes](LogLevel level, const std::string& text) {
    if (level >= LogLevel::Error && mistakes.insert(text).second) fmt::print("{}\n", text);
  });

  Window window;
  const app::GameRun run(options, window);
  run.RequireFirstScene();
  // Set before the checks below, so that it holds for the textures they request.
  Texture::SetDecoding(Texture::Decoding::ToCheck);
  CheckSoundContent();
  game::CheckTables();
  CheckNamedByCode();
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
    // Checked before anything is loaded, since mistakes found in altered files would mislead.
    // all_of stops at the first altered folder, so later ones are not examined in that run.
    if (!std::all_of(options.content.begin(), options.content.end(), IsAsBuilt)) return 1;
    // The exit code is 0 only when no mistake was found; altered content, mistakes and exceptions
    // all give 1.
    return Check(options) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "check-content: {}\n", error.what());
    return 1;
  }
}
