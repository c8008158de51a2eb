// One run of the game, as the programs and the tests start it.
#pragma once

#include "app/options.h"
#include "engine/scene/runtime.h"

namespace app {

// Every component class of the engine and the game.
const engine::TypeRegistry& AllTypes();

// Its destruction is an orderly quit.
class GameRun {
 public:
  // Sets up the device and the content; no scene is loaded yet. The window must outlive the run.
  // Throws `engine::Error` when a content folder is missing.
  GameRun(const Options& options, engine::Window& window);

  // Both throw `engine::Error` when the content lacks it.
  void RequireFirstScene() const;
  void LoadFirstScene();
  // Input, then one frame of the game, up to its draw list.
  void Frame(float seconds);

 private:
  Options options_;
  engine::Runtime runtime_{AllTypes()};
};

// Sleeps so that frames come sixty times a second at most.
class FramePacer {
 public:
  // The real time since the last call.
  float NextFrame();

 private:
  double last_ = 0;
  double due_ = 0;
};

}  // namespace app
