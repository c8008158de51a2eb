/*
 * Lets the player take a hint prop out of the puzzle, and answers with a sound and a shake while
 * it cannot be picked. Confirm and the prop's hint both end in OnPickProp, which relies on
 * CanPick.
 */
#include "minigames/level01_head.h"

#include "engine/animation/tweens.h"
#include "gameplay/props/prop.h"
#include "sound/audio_ctrl.h"

namespace game {

void HeadGame_Level1::Describe(Type<HeadGame_Level1>& type) {
  type.Extends<BaseMiniGame>()
      .Field("hintAnchor", &HeadGame_Level1::hintAnchor)
      .Field("hintProp", &HeadGame_Level1::hintProp)
      .Field("wrongTween", &HeadGame_Level1::wrongTween)
      .Method("ShowHint", &HeadGame_Level1::ShowHint)
      .Method("OnPickProp", &HeadGame_Level1::OnPickProp);
}

void HeadGame_Level1::OnCreate() {
  BaseMiniGame::OnCreate();
  hintProp->activeChangeHandle.Add(this, &HeadGame_Level1::PropChangeHandle);
}

void HeadGame_Level1::UpdateHintState() {
  // Can only take picking away: a hidden prop loses it, and one that was already barred stays so.
  hintProp->SetPickEnable(hintProp->IsShow() && hintProp->PickEnable());
}

void HeadGame_Level1::OnShowedHandle() {
  UpdateHintState();
  // Until this is set CanPick is false, so a confirm during the opening counts as a wrong try.
  isShowed = true;
}

bool HeadGame_Level1::CanPick() const { return isShowed && hintProp->PickEnable(); }

void HeadGame_Level1::OnConfirmHandle() {
  // The sound is chosen before OnPickProp runs, as picking may change what CanPick and IsShow say.
  if (CanPick() && hintProp->IsShow()) AudioCtrl::PlaySound("General_Object_Get");
  OnPickProp();
}

void HeadGame_Level1::OnPickProp() {
  if (CanPick()) return hintProp->PickProp();
  AudioCtrl::PlaySound("Level1_HeadGame");
  wrongTween->Replay(true);
}

void HeadGame_Level1::ShowHint(bool show) {
  ShowPropHint(show, hintAnchor, {this, &HeadGame_Level1::OnPickProp});
}

}  // namespace game
