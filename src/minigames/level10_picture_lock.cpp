/*
 * Turns the lock's pieces step by step and unlocks when each matches the answer at its own index.
 * Click, drag and replay share `ChangeRotation`: the step changes at once, the picture follows,
 * and `TweenFinished` reports the end of the turn to the game, which then compares all pieces.
 */
#include "minigames/level10_picture_lock.h"

#include "engine/animation/tweens.h"
#include "minigames/base/steering.h"
#include "sound/audio_ctrl.h"

namespace game {

void PieceItem_Level10::Describe(Type<PieceItem_Level10>& type) {
  type.Extends<HoverItem>()
      .Field("piece", &PieceItem_Level10::piece)
      .Field("tweenRotation", &PieceItem_Level10::tweenRotation)
      .Field("currentStep", &PieceItem_Level10::currentStep)
      .Field("rotateAudioEvents", &PieceItem_Level10::rotateAudioEvents)
      .Method("TweenFinished", &PieceItem_Level10::TweenFinished)
      .Method("OnConfirm", &PieceItem_Level10::OnConfirm)
      .Method("ReStart", &PieceItem_Level10::ReStart);
}

void PieceItem_Level10::ChangeRotation(int step, bool useTween) {
  AudioCtrl::PlaySound(rotateAudioEvents, nullptr);
  // One step past either end arrives as 8 or -1. The answer is compared by plain equality, so the
  // stored step has to be within 0 to 7.
  currentStep = WrapStep(step, kSteps);
  // Stays false for a jump, as no tween end would come to clear it.
  isTurning = useTween;
  // Step 3 gives 3 * -45, so -135 degrees.
  const float target = static_cast<float>(currentStep) * -stepRange;
  if (!useTween) return tweenRotation->Owner().SetLocalAngle(target);
  AimShortTurn(*tweenRotation, target);
  tweenRotation->Replay(true);
}

void PieceItem_Level10::OnClick() {
  if (!isTurning) ChangeRotation(currentStep + 1, true);
}

void PieceItem_Level10::OnDragStart() { dragStartPos = PointerInWorld(); }

void PieceItem_Level10::DragRotation() {
  // One step at a time: the direction is held until the turn ends, and drag events until then do
  // nothing.
  if (rotateDir != 0) return;
  rotateDir = DragStep(Owner().Position(), dragStartPos, stepRange);
  // Zero means that the pointer hasn't swung far enough yet; the start point is kept, so small
  // movements add up.
  if (rotateDir == 0) return;
  // The next step is measured from where the pointer is now.
  dragStartPos = PointerInWorld();
  ChangeRotation(currentStep + rotateDir, true);
}

void PieceItem_Level10::TweenFinished() {
  // Both guards are cleared before the event goes up, so the piece takes input again whatever the
  // game does with it.
  isTurning = false;
  rotateDir = 0;
  SendEvent();
}

void PieceGame_Level10::Describe(Type<PieceGame_Level10>& type) {
  type.Extends<BaseMiniGame>()
      .Field("pieces", &PieceGame_Level10::pieces)
      .Field("answer", &PieceGame_Level10::answer)
      .Method("LatticeItemChanged", &PieceGame_Level10::LatticeItemChanged);
}

void PieceGame_Level10::LatticeItemChanged() {
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The first mismatch ends the check. `answer` needs an entry for each piece, as `at` throws
    // past its end.
    if (pieces[i]->CurrentStep() != answer.at(i)) return;
  }
  UnLock();
}

void PieceGame_Level10::OnReplayHandle() {
  for (const Ref<PieceItem_Level10>& piece : pieces) piece->ReStart();
}

void PieceGame_Level10::OnConfirmHandle() {
  AudioCtrl::PlaySound("Module_Rotate");
  HoverItem::SendToHovered("OnConfirm");
}

}  // namespace game
