// The popup in which a room shows one puzzle. It grows out of its anchor, hands the buttons and
// sticks to the puzzle below it, and retires once that is solved.
#pragma once

#include "shell/effects/screen_effects.h"
#include "shell/screens/zub_screen.h"

namespace engine {
class Skeleton;
class TweenPosition;
struct TrackEntry;
}  // namespace engine

namespace game {

class BaseMiniGame;
class ControlArea;

namespace Zubworks {

// Scales, fades and moves.
class PopUpGameEffect : public BaseEffect {
 public:
  static void Describe(Type<PopUpGameEffect>& type);

  void ChangePosition(Vec3 from, Vec3 to);

  Vec3 fromScale, toScale{1, 1, 1};
  float alphaFrom = 0, alphaTo = 1;
  Vec3 fromPosition, toPosition;

 protected:
  void OnReadyCreate() override;

 private:
  Ref<TweenPosition> position;
};

}  // namespace Zubworks

class PopUpGame : public ZubScreen {
 public:
  static void Describe(Type<PopUpGame>& type);

  // Set by puzzles that carry a piece with the pad: no popup hears stick presses meanwhile.
  static inline PerRun<bool> isAxisPressHandleBlocked;

  void ShowGame();
  void UnlockGame();
  // Flips `child`.
  void ShowOrHide();
  void CloseByUnlock() { CloseScreen(); }
  bool CanShow() const;
  void UpdateControlAreaState();
  void CheckUnlockState();

  LayerMask gamelayer;  // A tap that misses `target` on these layers closes the popup.
  Ref<Object> gameAnchor;
  Ref<Object> child;
  Ref<ControlArea> controlArea;  // The area that opens it.
  HandlerList OnShowingEvent;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void Update() override;

  void OnShowIng(const Values& args) override;
  void OnShowed() override;
  void OnClosing() override;
  void OnClosed() override;

  void OnButtonHandle(ButtonType type) override;
  void OnMoveHandle(float h, float v) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
  void OnRightStickAxisPressHandle(bool left, bool right, bool up, bool down) override;
  void OnRightStickMoveHandle(float h, float v) override;

 private:
  void OnGestureFingerTap(int fingerIndex, Vec2 fingerPos, int tapCount);
  void AimEffect(const Ref<Zubworks::BaseEffect>& effect, bool opening) const;

  Ref<BaseMiniGame> miniGame;
};

}  // namespace game
