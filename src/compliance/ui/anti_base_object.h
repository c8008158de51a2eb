// The base of the kit's components: the game's order of hooks, under the kit's own name.
#pragma once

#include "shell/base/base_object.h"

namespace game {

class AntiBaseObject : public BaseObject {
 public:
  bool IsDestroyed() const { return destroyed_; }

 protected:
  // Overrides call this first.
  void OnTeardownHandle() override { destroyed_ = true; }

 private:
  bool destroyed_ = false;
};

}  // namespace game
