/*
 * Prepares the device, content and sound for a run, then loads its first scene and steps it frame
 * by frame. The constructor comes first, then `LoadFirstScene`, then `Frame` again and again with
 * the seconds that `FramePacer` measures. Showing the finished frame is left to the caller.
 */
#include "app/game_run.h"

#include <algorithm>
#include <csignal>

#include "app/version.h"
#include "compliance/harmonious_message.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/io/content.h"
#include "engine/io/files.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 60;

// With no edition given, a locale of `zh_CN` runs as the desktop and `en_US` as a tablet with the
// global package. The china package is chosen only when that edition is named.
void DescribeDevice(const Options& options) {
  DeviceFacts& facts = Device::Facts();
  facts.language = LanguageOfLocale(options.locale);
  // A desktop shows Chinese only, so other languages get the global edition.
  const bool desktop =
      options.edition.empty() ? options.locale.starts_with("zh") : options.edition == "desktop";
  facts.kind = desktop ? PlatformKind::Linux : PlatformKind::Tablet;
  facts.model = desktop ? "PC" : "Tablet";
  facts.packageIdentifier = desktop                      ? "thirtyone"
                            : options.edition == "china" ? "org.thirtyonedoors.game.china"
                                                         : game::HarmoniousMessage::kGlobalPackage;
  facts.productName = kProductName;
  facts.companyName = "the Thirty-One Doors team";
  facts.version = kVersion;
  facts.dataFolder = options.dataDir.empty() ? "" : Files::FullPath(options.dataDir);
  // Drops slashes at the end, so that a path can be joined with one. For a text of slashes alone
  // nothing is found, and `npos + 1` wraps to 0, which leaves an empty address.
  facts.serviceUrl = options.service.substr(0, options.service.find_last_not_of('/') + 1);
}

}  // namespace

GameRun::GameRun(const Options& options, Window& window) : options_(options) {
  // Past a limit on the size of files, a write then fails like any other, and the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  Window::Install(window);
  DescribeDevice(options);
  // The search is only for a run without content folders of its own; folders that are named
  // replace it and are mounted in their given order.
  if (options.content.empty()) Content::Mount(FindContent());
  for (const std::string& folder : options.content) {
    if (!Files::FolderExists(folder)) throw Error("没有内容文件夹 " + folder);
    Content::Mount(folder);
  }
  if (window.HasSoundCard()) Audio::SetOutput(SoundOutput::Card);
  Drawing::Start();
}

void GameRun::RequireFirstScene() const {
  if (!Scenes::Exists(options_.firstScene)) {
    throw Error(fmt::format("内容中没有场景“{}”", options_.firstScene));
  }
}

void GameRun::LoadFirstScene() {
  RequireFirstScene();
  Scenes::Load(options_.firstScene);
  // Additive, so that it joins the first scene instead of replacing it.
  if (options_.dev) Scenes::Load("Dev", LoadMode::Additive);
}

void GameRun::Frame(float seconds) {
  Input::BeginFrame();
  runtime_.Step(seconds);
}

// Suppose a frame is due at 10.000 s and wakes at 10.002: the next is due at 10.0167, not 10.0187.
// One that wakes at 10.050 moves the due time to 10.050, so a long stall is not followed by a
// burst of frames to catch up.
float FramePacer::NextFrame() {
  RealTime::Sleep(std::max(due_ - RealTime::Seconds(), 0.0));
  const double now = RealTime::Seconds();
  // The first call has no earlier one to measure from, and reports a sixtieth of a second.
  const double elapsed = last_ == 0 ? kFrameSeconds : now - last_;
  // Counted from when the frame was due, so that oversleeping does not add up.
  due_ = std::max(due_ + kFrameSeconds, now);
  last_ = now;
  return static_cast<float>(elapsed);
}

}  // namespace app
