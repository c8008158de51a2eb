// Developer windows, made with Dear ImGui and drawn over the game. With no listener it costs
// nothing.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/per_run.h"

namespace engine {

class DrawList;

class Overlay {
 public:
  // Raised once a frame, just before drawing. Listeners call ImGui; its coordinates are screen
  // pixels from the top left.
  static inline PerRun<CallbackList<>> On_Gui;

  // Whether one of its windows lies under the pointer.
  static bool HasPointer();

 private:
  friend class Drawing;
  static void RunWindows();
  static void AddTo(DrawList& list);
};

}  // namespace engine
