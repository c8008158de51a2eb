// Moves the event camera's hover and selection between objects by arrow keys, stick and d-pad.
#pragma once

#include "engine/scene/component.h"

namespace engine {

// Without an active neighbour on a side, the nearest enabled one that way is taken. It never
// clicks.
class KeyNavigation : public Component {
 public:
  static void Describe(Type<KeyNavigation>& type);
  // The event camera calls this every frame.
  static void Poll();

  void Select();

  Ref<Object> onUp, onDown, onLeft, onRight;
  bool startsSelected = false;  // Each time it is enabled.

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Ref<KeyNavigation> Neighbour(Vec2 direction) const;
};

}  // namespace engine
