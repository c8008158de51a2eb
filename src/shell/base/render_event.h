// Passes on the visibility changes of the renderer on its object.
#pragma once

#include "engine/render/renderer.h"
#include "game.h"

namespace game {

class RenderEvent : public Component, public VisibilityHandler {
 public:
  void OnBecameVisible() override { On_BecameVisible.Raise(); }
  void OnBecameInvisible() override { On_BecameInvisible.Raise(); }

  CallbackList<> On_BecameVisible, On_BecameInvisible;
};

}  // namespace game
