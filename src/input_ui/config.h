// The game's one set of input actions, and the constants that several subsystems share.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/player_ids.h"
#include "engine/input/actions.h"
#include "shell/base/focus_manager.h"

namespace game {

// The bindings are fixed; the game offers no rebinding.
class GameInputActionSet : public Tracked {
 public:
  static std::unique_ptr<GameInputActionSet> CreateWithDefaultBindings();

  GameInputActionSet();
  GameInputActionSet(const GameInputActionSet&) = delete;

  // The pad controls that the key tips look up for an action.
  std::vector<PadControl> GetActionTypes(const ButtonControl* action) const;
  static std::vector<PadControl> GetTypeList(std::initializer_list<PadControl> controls) {
    return controls;
  }

  InputAction Confirm{"Confirm"}, Back{"Back"}, Pause{"Pause"}, Play{"Play"}, Bag{"Bag"};
  InputAction Map{"Map"}, Dialy{"Dialy"};
  InputAction Left{"Move Left"}, Right{"Move Right"}, Up{"Move Up"}, Down{"Move Down"};
  InputAction Test{"Test"}, Photo{"Photo"};
  TwoAxisAction Move{Left, Right, Down, Up};
  InputAction RightStickLeft{"Right Stick Move Left"}, RightStickRight{"Right Stick Move Right"};
  InputAction RightStickUp{"Right Stick Move Up"}, RightStickDown{"Right Stick Move Down"};
  TwoAxisAction RightStickMove{RightStickLeft, RightStickRight, RightStickDown, RightStickUp};

 private:
  void OnInputTypeChanged(InputSource source);
};

class Config {
 public:
  static constexpr const char* Story1 = "Story1";
  static constexpr const char* Secret = "Secret";
  static constexpr const char* End = "Story4";
  static constexpr const char* FIRST_LEVEL = "1";
  static constexpr const char* HeroTag = "Hero";
  static constexpr const char* HeroLayer = "Hero";
  static constexpr const char* Version = "V20200605";
  static constexpr float minAxis = 0.3f;
  static constexpr bool useflyEffect = false;
  static constexpr bool SupportPaint = true, SupportPaintSave = true;
  static constexpr int SupportDrawTabCount = 2;

  // The levels that hide a cat.
  static constexpr const auto& catLevels = kCatLevels;
  // The names of the controls that have a picture.
  static constexpr std::array KeyIcons{"A",
                                       "B",
                                       "X",
                                       "Y",
                                       "Cross",
                                       "Circle",
                                       "Square",
                                       "Triangle",
                                       "1",
                                       "2",
                                       "3",
                                       "4",
                                       "Left Trigger",
                                       "Right Trigger",
                                       "Left Bumper",
                                       "Right Bumper",
                                       "L1",
                                       "R1",
                                       "L2",
                                       "R2",
                                       "E",
                                       "J",
                                       "K",
                                       "ESC"};
  static constexpr std::array DemoLevels{"Story1", "Secret", "1",  "2",  "3",  "4",  "5",
                                         "6",      "7",      "8",  "9",  "10", "11", "12",
                                         "13",     "14",     "15", "16", "17", "18", "19"};

  // Swaps the pad's confirm and back. It counts only when set before the first use of the actions.
  static inline PerRun<bool> isAsiaControlHabit;

  static GameInputActionSet& DefaultActionSet();
  // Null without a pad. As an argument below, null stands for this one.
  static const Gamepad* DefaultDevice() { return Input::ActivePad(); }
  static bool IsDeviceAttached() { return DefaultDevice() != nullptr; }
  // Of the active pad, whatever gave the latest input; none without a pad.
  static PadFamily GetCurrentDeviceStype();

  // Null for `none`.
  static const ButtonControl* GetControlType(ButtonType type);
  static bool IsButtonDown(ButtonType type);
  static bool IsComfirmBtnDown() { return IsButtonDown(ButtonType::confirm); }
  static bool IsBackBtnDown() { return IsButtonDown(ButtonType::back); }
  static bool IsPlayBtnDown() { return IsButtonDown(ButtonType::play); }
  static bool IsPauseBtnDown() { return IsButtonDown(ButtonType::pause); }
  static bool IsMapBtnDown() { return IsButtonDown(ButtonType::map); }
  static bool IsDialyBtnDown() { return IsButtonDown(ButtonType::dialy); }
  static bool IsBagBtnDown() { return IsButtonDown(ButtonType::bag); }
  static bool IsTestBtnDown() { return IsButtonDown(ButtonType::testGUI); }
  static bool IsPhotoBtnDown() { return IsButtonDown(ButtonType::photo); }
  static bool IsAnyButtonDown(const Gamepad* device = nullptr);
  static bool IsButtonUp(PadControl control, const Gamepad* device = nullptr);
  static bool IsButtonPressed(PadControl control, const Gamepad* device = nullptr);

  static const TwoAxisAction& InputDirection() { return DefaultActionSet().Move; }
  static const TwoAxisAction& RightStickInputDirection() {
    return DefaultActionSet().RightStickMove;
  }
  static bool IsLeftStickPressed() { return InputDirection().IsPressed(); }
  // How far the left stick must go to count as a press. The last caller wins.
  static void SetStateThreshold(float threshold);
  static float CurStateThreshold() { return InputDirection().threshold; }

  static std::vector<PadControl> GetInputTypes(ButtonType type);
  static PadControl GetInputControlType(ButtonType type);
  // What the pad calls a control; empty without a pad.
  static std::string GetControlHandle(PadControl control) { return GetInputBtnHandle(control); }
  static std::string GetInputBtnHandle(PadControl control, const Gamepad* device = nullptr);
  static std::string GetControlIcon(ButtonType type);
  // Into `KeyIcons`; -1 when it has no picture.
  static int GetControlIconIndex(ButtonType type);

  static bool AllowShowKeyTip() { return !IsMobiePlatform(); }
  static bool IsMobiePlatform();
  static bool IsRunOnConsole();
  static bool IsInDemoLevel(std::string_view level);
  static const std::string& SaveFolderPath();
};

}  // namespace game
