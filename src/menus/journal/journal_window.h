// What the diary, the map and the album share.
#pragma once

#include <string>

#include "shell/screens/zub_window.h"

namespace engine {
class Graphic;
class Picture;
}  // namespace engine

namespace game {

class GameData;
class SceneLabel;
namespace Sonaril {
class TriggerSound;
}

// A window whose sound trigger is on from the start of its show to the start of its close.
class JournalWindow : public ZubWindow {
 public:
  static void Describe(Type<JournalWindow>& type);

  void CloseWindow() { CloseByBackKey(); }
  void PlayOpenSound();
  void PlayCloseSound();

  Ref<Sonaril::TriggerSound> triggersound;

 protected:
  void OnActivateHandle() override;

  // One line is centred; more keep to the left.
  static void UpdateLabelContent(Ref<SceneLabel> label, const std::string& key);
};

// The progress record of the running game.
GameData& Progress();

void ShowAtPixelSize(Graphic& graphic, const Picture& picture);

}  // namespace game
