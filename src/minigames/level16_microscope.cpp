/*
 * Turns rings in steps until all of them match their answers, while a mask over the view fades by
 * how near they are. A click or a drag ends in ChangeStep, which sets the step at once and lets
 * the tween follow. FinishTurn then reports to LatticeItemChanged, and a full match unlocks the
 * game. UpdateState puts the rings on their answers, marks them finished, clears the mask and
 * picks the animation, both at the unlocking and at later showings.
 */
#include "minigames/level16_microscope.h"

#include <algorithm>
#include <cmath>

#include "data/player/user_data.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "minigames/base/steering.h"

namespace game {

void CircleItem_Level16::Describe(Type<CircleItem_Level16>& type) {
  type.Extends<HoverItem>()
      .Field("circle", &CircleItem_Level16::circle)
      .Field("playTween", &CircleItem_Level16::playTween)
      .Field("tweenRotation", &CircleItem_Level16::tweenRotation)
      .Field("dragRotateK", &CircleItem_Level16::dragRotateK)
      .Field("rotateControlGameId", &CircleItem_Level16::rotateControlGameId)
      .Method("OnClickHandle", &CircleItem_Level16::OnClickHandle)
      .Method("FinishTurn", &CircleItem_Level16::FinishTurn);
}

void CircleItem_Level16::OnCreate() {
  HoverItem::OnCreate();
  // Drags shorten the tween, so its own duration is kept here for EndDragStep to put back.
  clickDuration_ = tweenRotation->duration;
  tweenRotation->onFinished.Add({this, &CircleItem_Level16::EndDragStep});
}

void CircleItem_Level16::OnHover(bool isOver) {
  if (!isFinished) HoverItem::OnHover(isOver);
}

void CircleItem_Level16::OnClick() {
  if (isFinished) return;
  Owner().SendUp("StepChanged");
  ChangeStep(currentStep + 1, true);
}

void CircleItem_Level16::OnDragStart() { dragStartPos = PointerInWorld(); }

void CircleItem_Level16::OnDrag(Vec2 delta) {
  // One dragged step at a time: a second one before EndDragStep would shorten the duration again,
  // to a sixteenth at the default `dragRotateK`.
  if (rotateDir != 0 || UserData::GameIsUnLock(rotateControlGameId)) return;
  // A step is taken at half a step of pointer turn, and the next is measured from the pointer.
  rotateDir = DragStep(Owner().Position(), dragStartPos, stepRange);
  if (rotateDir == 0) return;
  dragStartPos = PointerInWorld();
  tweenRotation->duration *= dragRotateK;
  ChangeStep(currentStep + rotateDir, true);
}

void CircleItem_Level16::EndDragStep() {
  tweenRotation->duration = clickDuration_;
  rotateDir = 0;
}

void CircleItem_Level16::ChangeStep(int step, bool useTween) {
  currentStep = WrapStep(step, totalStep);
  // Angles fall as steps rise: step 8 is -90 degrees.
  const float target = static_cast<float>(currentStep) * -stepRange;
  if (!useTween) return tweenRotation->Owner().SetLocalAngle(target);
  // From step 31 to step 0 the plain angles are -348.75 and 0, yet the ring has only 11.25 degrees
  // to turn.
  AimShortTurn(*tweenRotation, target);
  playTween->PlayTweens(true);
}

void CircleItem_Level16::SetIsFinished(bool finished) {
  isFinished = finished;
  // OnHover ignores a finished ring, so a highlight left on now would stay.
  if (finished) ChangeHover(false);
}

void MicroscopeGame_Level16::Describe(Type<MicroscopeGame_Level16>& type) {
  type.Extends<BaseMiniGame>()
      .Field("circles", &MicroscopeGame_Level16::circles)
      .Field("initialSteps", &MicroscopeGame_Level16::initialSteps)
      .Field("answers", &MicroscopeGame_Level16::answers)
      .Field("maskSpRender", &MicroscopeGame_Level16::maskSpRender)
      .Field("skAnim", &MicroscopeGame_Level16::skAnim)
      .Field("normalAnim", &MicroscopeGame_Level16::normalAnim)
      .Field("unlockAnim", &MicroscopeGame_Level16::unlockAnim)
      .Field("normal2Anim", &MicroscopeGame_Level16::normal2Anim)
      .Method("StepChanged", &MicroscopeGame_Level16::StepChanged)
      .Method("LatticeItemChanged", &MicroscopeGame_Level16::LatticeItemChanged);
}

void MicroscopeGame_Level16::OnCreate() {
  BaseMiniGame::OnCreate();
  InitRotation(false);
}

SKAnimCtl& MicroscopeGame_Level16::SkAnimCtl() {
  // Made on first use and then kept, so that all the animations go through one controller.
  return skAnimCtl ? *skAnimCtl : skAnimCtl.emplace(skAnim);
}

void MicroscopeGame_Level16::InitRotation(bool useTween) {
  // `initialSteps` and `answers` need an entry for each ring, or `at` throws.
  for (size_t i = 0; i < circles.size(); ++i) circles[i]->ChangeStep(initialSteps.at(i), useTween);
  UpdateMaskState();
}

void MicroscopeGame_Level16::UpdateState(bool firstTime) {
  if (IsUnlock()) {
    // On a later showing the rings may still stand at the initial steps that OnCreate gave them.
    for (size_t i = 0; i < circles.size(); ++i) circles[i]->ChangeStep(answers.at(i), false);
    GameFinished();
  }
  UpdateMaskState();
  UpdateAnim(firstTime);
}

void MicroscopeGame_Level16::GameFinished() {
  for (const Ref<CircleItem_Level16>& ring : circles) ring->SetIsFinished(true);
}

void MicroscopeGame_Level16::UpdateMaskState() {
  if (IsUnlock()) return ChangeMaskAlpha(0);
  constexpr int kTurn = CircleItem_Level16::totalStep;
  float halfTurnsOff = 0;
  for (size_t i = 0; i < circles.size(); ++i) {
    // A ring at 30 with its answer at 2 is 28 apart, but 4 the short way, which is 0.25 of a half
    // turn. If the only other ring is right, the mask gets 0.125.
    const int apart = std::abs(circles[i]->CurrentStep() - answers.at(i));
    halfTurnsOff += 2.f * static_cast<float>(std::min(apart, kTurn - apart)) / kTurn;
  }
  ChangeMaskAlpha(halfTurnsOff / static_cast<float>(circles.size()));
}

void MicroscopeGame_Level16::ChangeMaskAlpha(float alpha) { maskSpRender->color.a = alpha; }

void MicroscopeGame_Level16::UpdateAnim(bool firstTime) {
  if (!IsUnlock() || !firstTime) return PlayNormalAnim();
  // PlayNormalAnim follows as the callback and, with the game unlocked, loops `normal2Anim`.
  SkAnimCtl().PlayAnimation(unlockAnim, false, {this, &MicroscopeGame_Level16::PlayNormalAnim});
}

void MicroscopeGame_Level16::LatticeItemChanged() {
  for (size_t i = 0; i < circles.size(); ++i) {
    // Steps change when a turn begins, so a ring that is still turning counts as being at its
    // target.
    if (circles[i]->CurrentStep() != answers.at(i)) return;
  }
  UnLock();
}

void MicroscopeGame_Level16::OnReplayHandle() {
  if (!IsUnlock()) InitRotation(true);
}

void MicroscopeGame_Level16::OnConfirmHandle() {
  // The name must match the one that CircleItem_Level16::Describe registers.
  if (!IsUnlock()) HoverItem::SendToHovered("OnClickHandle");
}

}  // namespace game
