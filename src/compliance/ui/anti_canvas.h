// The canvas that the kit's windows and toasts stand on, above everything of the game's.
#pragma once

#include "compliance/anti_setting.h"
#include "shell/base/focus_manager.h"

namespace game {

class ZubNavigationItem;

class AntiCanvas : public Component {
 public:
  static void Describe(Type<AntiCanvas>& type);
  // The screen's long side is more than 1.86 times its short one.
  static bool IsLongScreen();

  void Adjust(const AntiData& data);

  Ref<Object> windowLayer, topLayer;
};

// While a kit window is up, keys and pad work that window and never reach the game under it.
class AntiCanvasFocus : public Component, public IFocus {
 public:
  game::FocusType FocusType() const override { return FocusType::dialog; }
  void OnControllerPress(ButtonType type) override;
  void OnAxisPress(bool left, bool right, bool up, bool down) override;
  void OnControllerMove(float, float) override {}
  void OnControllerRelease(ButtonType) override {}
  void OnRightStickAxisPress(bool, bool, bool, bool) override {}
  void OnAxisRelease(bool, bool, bool, bool) override {}
  void OnRightStickControllerMove(float, float vAxis) override;

 protected:
  void LateUpdate() override;

 private:
  bool holding_ = false;
  Ref<ZubNavigationItem> gameHover_;
};

// Gives its object's `Anchor` the points for the kit's orientation.
class AntiUIAutoFix : public Component {
 public:
  struct AnchorData {
    static void Describe(Type<AnchorData>& type);
    Vec2 anchorMin, anchorMax;
  };

  static void Describe(Type<AntiUIAutoFix>& type);
  void UpdateSize();

  AnchorData horizontalData, verticalData;
  bool isHorizontal = true;

 protected:
  void WhenStarted() override { UpdateSize(); }
};

}  // namespace game
