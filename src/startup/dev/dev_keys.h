// The keys of the developer tools. Only the scene that `--dev` loads carries this.
#pragma once

#include "game.h"

namespace game {

// F1 or a press of the pad's right stick: the test panel. F11: a picture of the main camera's
// view. F12: one of the whole screen.
class DevKeys : public Component {
  void WhenCreated() override { Owner().KeepAcrossScenes(); }
  void Update() override;
};

}  // namespace game
