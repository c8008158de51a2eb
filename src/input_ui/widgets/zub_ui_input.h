// The base of every game component that hears the pointer through the event camera.
#pragma once

#include "engine/ui/pointer.h"
#include "shell/base/base_object.h"

namespace game {

class ZubUIInput : public BaseObject, public PointerHandler {
 public:
  static void Describe(Type<ZubUIInput>& type);

  // Of the event being delivered.
  static bool IsRightMouse();
  static bool IsMiddleMouse();

  virtual bool isEnabled() const { return Enabled(); }
  virtual void SetIsEnabled(bool value) { SetEnabled(value); }
};

// Runs a handler list when the pointer comes onto it.
class ZubUINavCustomInput : public ZubUIInput {
 public:
  static void Describe(Type<ZubUINavCustomInput>& type);

  void OnHover(bool isOver) override;

  HandlerList OnHoverHandle;
};

}  // namespace game
