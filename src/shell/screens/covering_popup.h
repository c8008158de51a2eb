// The puzzle popup that lies over the room, told to the parts that may not know puzzles. While it
// is open the player sees only it, so a prop dropped then reaches only what lies in it.
#pragma once

#include "game.h"

namespace game {

class CoveringPopUp {
 public:
  // From the start of its show until its close has finished; `body` is what it shows.
  static void Opened(Ref<Object> body) { current() = body; }
  static void Closed(Ref<Object> body);
  static Ref<Object> Current() { return current(); }
  // Nothing covers the room, or `object` lies in the popup.
  static bool Reaches(const Object& object);

 private:
  static inline PerRun<Ref<Object>> current;
};

}  // namespace game
