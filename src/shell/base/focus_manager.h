// Who hears the abstract buttons and sticks: the newest important owner alone or, when there is
// none, every ordinary owner, newest first.
#pragma once

#include <vector>

#include "game.h"

namespace game {

ENGINE_ENUM(ButtonType, none, confirm, back, play, pause, map, dialy, bag, anykey, testGUI, photo);

// `none` is the ordinary kind; all others are important.
ENGINE_ENUM(FocusType, none, window, miniGame, bag, dialog, story, npcAction, hint, gameMenu,
            testGUI);

class IFocus {
 public:
  virtual ~IFocus() = default;

  virtual game::FocusType FocusType() const = 0;
  virtual void OnControllerPress(ButtonType type) = 0;
  virtual void OnControllerMove(float hAxis, float vAxis) = 0;
  virtual void OnControllerRelease(ButtonType type) = 0;
  virtual void OnAxisPress(bool left, bool right, bool up, bool down) = 0;
  virtual void OnRightStickAxisPress(bool left, bool right, bool up, bool down) = 0;
  virtual void OnAxisRelease(bool left, bool right, bool up, bool down) = 0;
  virtual void OnRightStickControllerMove(float hAxis, float vAxis) = 0;
};

class FocusManager {
 public:
  using Owners = std::vector<Ref<IFocus>>;

  static inline PerRun<CallbackList<>> On_FocusChangeHandle;

  static void EnterFocus(Ref<IFocus> target);
  static void ExitFocus(Ref<IFocus> target);
  static void FocusChanged() { On_FocusChangeHandle().Raise(); }

  static Ref<IFocus> CurrentFocus();
  // Those who would hear input now, oldest first.
  static Owners GetActiveFocusList();
  static bool IsInActiveFocus(Ref<IFocus> target);
  static bool IsCurrentFocus(Ref<IFocus> target);
  // False for every kind while nobody has the focus.
  static bool IsFocusType(FocusType type);

  static void FocusButtonDown(const std::vector<ButtonType>& downTypes);
  static void FocusButtonUp(const std::vector<ButtonType>& upTypes);
  static void FocusButtonMove(float hAxis, float vAxis);
  static void FocusAxisPress(bool left, bool right, bool up, bool down);
  static void FocusAxisRelease(bool left, bool right, bool up, bool down);
  static void FocusRightStickButtonMove(float hAxis, float vAxis);
  static void FocusRightStickAxisPress(bool left, bool right, bool up, bool down);
};

}  // namespace game
