/*
 * Turns pieces in eighths of a circle and unlocks when every piece stands at its step in the
 * answer. Clicks and drags both end in `ChangeRotation`, which stores the new step at once and
 * lets the picture follow by tween. `TweenFinished` then accepts input again and sends the event
 * on which the game compares the steps.
 */
#include "minigames/level10/piece_game.h"

#include <numbers>

#include "engine/animation/tweens.h"
#include "engine/ui/event_camera.h"
#include "shell/util/zub_tool.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr int kSteps = 8;
constexpr float kStepDegrees = -45;
constexpr float kDragRadians = std::numbers::pi_v<float> / kSteps;  // Half a step.

Vec3 PointerInWorld() { return ZubTool::GetWorldPos(EventCamera::LastPosition()); }

}  // namespace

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
  // Wraps by one step at either end: 8 becomes 0 and -1 becomes 7.
  currentStep = step >= kSteps ? 0 : step < 0 ? kSteps - 1 : step;
  // Set only when a tween will run, since it is the end of the tween that clears it.
  isTurning = useTween;
  const float target = static_cast<float>(currentStep) * kStepDegrees;
  Object& picture = tweenRotation->Owner();
  if (!useTween) return picture.SetLocalAngle(target);
  // Always the short way round.
  const Vec3 now = picture.LocalAngles();
  // `remainder` brings the difference within half a turn. From 0 to step 7 the target is -315, and
  // remainder(315, 360) is -45, so the tween runs from -360 to -315: one eighth, not seven.
  tweenRotation->from = Vec3{now.x, now.y, target + std::remainder(now.z - target, 360.f)};
  tweenRotation->to = Vec3{now.x, now.y, target};
  tweenRotation->Replay(true);
}

void PieceItem_Level10::OnClick() {
  if (!isTurning) ChangeRotation(currentStep + 1, true);
}

void PieceItem_Level10::OnDragStart() { dragStartPos = PointerInWorld(); }

void PieceItem_Level10::DragRotation() {
  // Stays set until `TweenFinished`, so a long drag gives one step per turn.
  if (rotateDir != 0) return;
  const Vec3 pointer = PointerInWorld();
  const Vec2 from = (dragStartPos - Owner().Position()).xy();
  const Vec2 to = (pointer - Owner().Position()).xy();
  // The signed angle between the two arms from the centre, whatever their lengths.
  const float swing = std::atan2(Cross(from, to), Dot(from, to));
  if (std::abs(swing) < kDragRadians) return;
  // A higher step means a lower angle, so a positive swing takes a step off.
  rotateDir = swing > 0 ? -1 : 1;
  // The next step needs a further half step of swing from here.
  dragStartPos = pointer;
  ChangeRotation(currentStep + rotateDir, true);
}

void PieceItem_Level10::TweenFinished() {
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
    // A piece that is still turning counts by the step it is turning to.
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
