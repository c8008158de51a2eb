// The base of every puzzle. Its popup tells it of opening, closing, buttons and sticks; the puzzle
// overrides the hooks it cares about and calls `UnLock` when it is solved.
#pragma once

#include <vector>

#include "data/text/text_ids.h"
#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace game {

class BaseZubUIButton;
class PopUpGame;
enum class ZubDirection;

class BaseMiniGame : public BaseObject {
 public:
  static void Describe(Type<BaseMiniGame>& type);

  // Stores the flag, once.
  void UnLock();
  void CloseByUnlock();
  // Closes the popup without solving.
  void CloseOwner();
  bool IsShow() const { return isShow; }
  // A puzzle without a flag counts as solved from its first showing.
  bool IsUnlock() const { return isUnlock; }

  // Called by the popup. Buttons and sticks go on arriving between the solve and the close.
  void Showing();
  void Showed() { OnShowedHandle(); }
  void Closing();
  void Closed() { OnClosedHandle(); }
  void OnUpdate();
  void Confirm() { OnConfirmHandle(); }
  void Replay();
  void MoveDirection(ZubDirection h, ZubDirection v) { OnMoveDirectionHandle(h, v); }
  void MoveAxis(float h, float v) { OnMoveAxisHandle(h, v); }
  void AxisPressed(bool left, bool right, bool up, bool down) {
    OnAxisPressHandle(left, right, up, down);
  }
  void RightStickAxisPressed(bool left, bool right, bool up, bool down) {
    OnRightStickAxisPressHandle(left, right, up, down);
  }
  void RightStickMoveDirection(ZubDirection h, ZubDirection v) {
    OnRightStickMoveDirectionHandle(h, v);
  }

  // Each of these ignores a missing button.
  static void JokeDownBtn(Ref<BaseZubUIButton> button);  // Only looks pressed.
  static void AddDownHandle(Ref<BaseZubUIButton> button, Callback<> callback);
  static void RemoveDownHandle(Ref<BaseZubUIButton> button, const Callback<>& callback);

  GameId gameId = GameId::GAME_NONE;
  float backDelay = 0.3f;         // From the solve to the close.
  float m_StateThreshold = 0.9f;  // How far a stick must be pushed to count as a press.
  Ref<BaseZubUIButton> replayBtn;
  bool strongShow = false;  // The popup still opens once it is solved.
  Ref<PopUpGame> owner;
  std::vector<DialogId> tipsButtons;

 protected:
  // Closes the popup after `backDelay`. An override decides for itself when to.
  virtual void OnUnlockHandle();
  virtual void OnShowingHandle() {}
  virtual void OnShowedHandle() {}
  virtual void OnClosingHandle() {}
  virtual void OnClosedHandle() {}
  // Each frame while it is open and unsolved.
  virtual void OnUpdateHandle() {}
  virtual void OnReplayHandle() {}
  virtual void OnConfirmHandle() {}
  virtual void OnMoveDirectionHandle(ZubDirection h, ZubDirection v) {}
  virtual void OnMoveAxisHandle(float h, float v) {}
  // Only while an item is hovered, and after the press has moved the hover.
  virtual void OnAxisPressHandle(bool left, bool right, bool up, bool down) {}
  virtual void OnRightStickAxisPressHandle(bool left, bool right, bool up, bool down) {}
  virtual void OnRightStickMoveDirectionHandle(ZubDirection h, ZubDirection v) {}

  // Opens or closes a bubble at `anchor`, whose tap runs `click`.
  void ShowPropHint(bool show, Ref<Object> anchor, Callback<> click);
  // What `replayBtn` runs while the popup shows.
  Callback<> ReplayCallback() { return {this, &BaseMiniGame::OnReplayHandle}; }

  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

  bool isUnlock = false;
  bool isShow = false;

 private:
  void BecomeCurrent(bool current);
};

}  // namespace game
