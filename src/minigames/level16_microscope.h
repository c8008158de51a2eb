// Room 16: the microscope, whose view clears as its rings near their answers.
#pragma once

#include <optional>
#include <vector>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class Sprite;
class TweenRotation;
}  // namespace engine

namespace game {

class PlayUITweens;

// A ring. Steps count clockwise.
class CircleItem_Level16 : public HoverItem {
 public:
  static void Describe(Type<CircleItem_Level16>& type);

  static constexpr int totalStep = 32;
  static constexpr float stepRange = 360.f / totalStep;

  void OnHover(bool isOver) override;
  // Reports before it turns, so the mask is one click behind.
  void OnClick() override;
  void OnClickHandle() { OnClick(); }
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;

  // Wraps round by one step, and turns the short way.
  void ChangeStep(int step, bool useTween);
  // For the end of the turn.
  void FinishTurn() { SendEvent(); }
  void SendEvent() { Owner().SendUp("LatticeItemChanged"); }
  int CurrentStep() const { return currentStep; }
  bool IsFinished() const { return isFinished; }
  void SetIsFinished(bool finished);
  void ChangeHover(bool hovered) override { HoverItem::ChangeHover(hovered && !isFinished); }

  Ref<Object> circle;
  Ref<PlayUITweens> playTween;
  Ref<TweenRotation> tweenRotation;
  float dragRotateK = 0.25f;     // How long a dragged step takes beside a clicked one.
  GameId rotateControlGameId{};  // Once it is set, drags turn nothing.

 protected:
  void OnCreate() override;

 private:
  void EndDragStep();

  int currentStep = 0;
  bool isFinished = false;
  int rotateDir = 0;  // Of the dragged step that is running.
  Vec3 dragStartPos;
  float clickDuration_ = 0;
};

// It stays open when it is solved, to show the slide.
class MicroscopeGame_Level16 : public BaseMiniGame {
 public:
  static void Describe(Type<MicroscopeGame_Level16>& type);

  void InitRotation(bool useTween);
  void UpdateState(bool firstTime);
  void UpdateMaskState();
  void ChangeMaskAlpha(float alpha);
  void UpdateAnim(bool firstTime);
  void PlayNormalAnim() { SkAnimCtl().PlayAnimation(IsUnlock() ? normal2Anim : normalAnim, true); }
  void GameFinished();
  void StepChanged() { UpdateMaskState(); }
  void LatticeItemChanged();
  SKAnimCtl& SkAnimCtl();

  std::vector<Ref<CircleItem_Level16>> circles;
  std::vector<int> initialSteps, answers;
  Ref<Sprite> maskSpRender;
  Ref<Skeleton> skAnim;
  AnimationName normalAnim, unlockAnim, normal2Anim;

 protected:
  void OnCreate() override;
  void OnShowingHandle() override { UpdateState(false); }
  void OnUnlockHandle() override { UpdateState(true); }
  void OnReplayHandle() override;
  void OnConfirmHandle() override;

 private:
  std::optional<SKAnimCtl> skAnimCtl;
};

// Papa's notebook, which is only looked at.
class CodeGame_Level16 : public BaseMiniGame {};

}  // namespace game
