/*
 * Chooses a folder, captures a picture at the end of a frame and writes it as a JPEG.
 */
#include "startup/dev/screen_capute.h"

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"

namespace game {
namespace {

constexpr int kJpegQuality = 97;

}  // namespace

std::string ScreenCapute_WENLO::AssetPath() {
  const std::string home = Files::FolderOf(Device::ProgramFolder());
  // A missing content folder or a program folder that cannot be written counts as installed.
  const bool installed = !Files::FolderExists(home + "/content") || !Files::IsWritable(home);
  return installed ? Device::DataFolder() : home;
}

std::string ScreenCapute_WENLO::ProjectPath() { return ReplaceAll(AssetPath(), "/Assets", ""); }

std::string ScreenCapute_WENLO::Location() {
  // Exact to the second, so two pictures taken within one second share a path.
  return SaveDataPath() + LocalClock::Now().Format("yyyyMMddHHmmss") + ".jpg";
}

Routine ScreenCapute_WENLO::Take(Ref<Camera> camera, bool wholeScreen) {
  if (!camera) co_await NextFrame();
  co_await EndOfFrame();
  // Tested after the wait, as the camera may be gone by then. This also ends a whole-screen
  // capture, though that does not draw from the camera.
  if (!camera) co_return;
  const Image picture = wholeScreen ? Drawing::Capture() : Drawing::Capture(*camera);
  co_await EndOfFrame();
  OnSaveBlurFile(picture, SaveDataPath(), Location());
}

void ScreenCapute_WENLO::OnSaveBlurFile(const Image& texture, const std::string& directory,
                                        const std::string& location) {
  // A file error ends here as a log line and does not escape into the routine.
  try {
    Files::CreateFolder(directory);
    Files::Replace(location, EncodeJpeg(texture, kJpegQuality));
    Log::Info("图片保存完成");
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace game
