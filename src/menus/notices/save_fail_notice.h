// Tells the player, without stopping play, that progress is not being saved, and why.
#pragma once

#include <string>

#include "shell/screens/zub_screen.h"

namespace game {

class SceneLabel;

// Its `target` must be a child, so that it goes on listening while hidden. It shows when saves
// start to fail, and again only once one has succeeded in between.
class SaveFailNotice : public ZubScreen {
 public:
  static void Describe(Type<SaveFailNotice>& type);

  // The text id that says why, for the reason a failed save gives.
  static std::string ReasonText(const std::string& reason);

  Ref<SceneLabel> reasonLabel;
  float showSeconds = 8;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnShowed() override;

 private:
  void OnSaveFail(const std::string& reason);
  void OnSaveSuccess() { failing = false; }

  bool failing = false;
};

}  // namespace game
