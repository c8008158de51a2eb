// Fits the interface to the device's screen. None of these runs again when a window is resized.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class UiRoot;
class Widget;
}  // namespace engine

namespace game {

// Gives the root on its object the height at which the whole design size shows.
class AutoFixUIRoot : public Component {
 public:
  static void Describe(Type<AutoFixUIRoot>& type);

  void RefreshPos();

  float devWidth = 1920, devHeight = 1080;
  bool refreshRightNow = false;  // Fit once more, in the next frame.

 protected:
  void WhenStarted() override;
  void Update() override;

 private:
  Ref<UiRoot> uiroot;
};

// Has the scaler on its object match the height on very wide screens, and the width otherwise.
class CanvasAdaption : public BaseObject {
 protected:
  void OnCreate() override;
};

// Moves an anchored widget's edges on handsets with a notch.
class WidgetNotchFix : public BaseObject {
 public:
  static void Describe(Type<WidgetNotchFix>& type);

  Ref<Widget> widget;  // By default its own object's.
  int offsetLeft = 0, offsetRight = 0, offsetBottom = 0, offsetTop = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game
