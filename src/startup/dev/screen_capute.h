// Developer screenshots, stored as JPEG files named by the local time.
#pragma once

#include <string>

#include "game.h"

namespace engine {
class Camera;
struct Image;
}  // namespace engine

namespace game {

class ScreenCapute_WENLO {
 public:
  // The folder that holds the program and its content; the data folder for an installed game.
  static std::string AssetPath();
  static std::string ProjectPath();
  static std::string SaveDataPath() { return ProjectPath() + "/Capute/"; }
  static std::string Location();

  // What one camera sees, and the whole screen. Without a camera they end without a picture.
  static Routine SaveTexture(Ref<Camera> camera) { return Take(camera, false); }
  static Routine CaptureScreenshot(Ref<Camera> camera) { return Take(camera, true); }
  static void OnSaveBlurFile(const Image& texture, const std::string& directory,
                             const std::string& location);

 private:
  static Routine Take(Ref<Camera> camera, bool wholeScreen);
};

}  // namespace game
