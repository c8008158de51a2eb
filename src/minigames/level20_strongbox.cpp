/*
 * Shows a strongbox that stays in use after it is solved. IsUnlock and the flag recordGetGameId
 * together decide what is visible, what can be picked and which animation loops. Showing and
 * unlocking both run UpdateState and then UpdateAnim, which ends in UpdateNormal.
 */
#include "minigames/level20_strongbox.h"

#include "data/player/user_data.h"
#include "gameplay/props/prop.h"

namespace game {

void NumberGame_Level20::Describe(Type<NumberGame_Level20>& type) {
  type.Extends<DialGame>()
      .Field("numbers", &NumberGame_Level20::numbers)
      .Field("pickTarget", &NumberGame_Level20::pickTarget)
      .Field("recordProp", &NumberGame_Level20::recordProp)
      .Field("recordGetGameId", &NumberGame_Level20::recordGetGameId)
      .Field("skAnim", &NumberGame_Level20::skAnim)
      .Field("openAnim", &NumberGame_Level20::openAnim)
      .Field("openedAnim_hasProp", &NumberGame_Level20::openedAnim_hasProp)
      .Field("openedAnim_noProp", &NumberGame_Level20::openedAnim_noProp)
      .Field("closedAnim", &NumberGame_Level20::closedAnim)
      .Method("PickProp", &NumberGame_Level20::PickProp);
}

bool NumberGame_Level20::HoldsRecord() const {
  return IsUnlock() && !UserData::GameIsUnLock(recordGetGameId);
}

void NumberGame_Level20::OnShowingHandle() {
  // Built once, at the first showing; it must exist before UpdateAnim, because UpdateNormal
  // dereferences it.
  if (!skAnimCtl) skAnimCtl.emplace(skAnim);
  UpdateState();
  UpdateAnim(false);
}

void NumberGame_Level20::OnUnlockHandle() {
  UpdateState();
  UpdateAnim(true);
}

void NumberGame_Level20::UpdateState() {
  if (IsUnlock()) {
    for (const Ref<Object>& number : numbers) number->SetActive(false);
  }
  pickTarget->SetActive(IsUnlock());
  recordProp->Owner().SetActive(HoldsRecord());
}

void NumberGame_Level20::UpdateAnim(bool firstTime) {
  if (!IsUnlock() || !firstTime) return UpdateNormal();
  // The opening plays once and then hands over to UpdateNormal for the loop.
  skAnimCtl->PlayAnimation(openAnim, false, {this, &NumberGame_Level20::UpdateNormal});
}

void NumberGame_Level20::UpdateNormal() {
  const AnimationName& unlessTaken = IsUnlock() ? openedAnim_hasProp : closedAnim;
  const bool taken = UserData::GameIsUnLock(recordGetGameId);
  // A taken record outranks the lock's own state.
  skAnimCtl->PlayAnimation(taken ? openedAnim_noProp : unlessTaken, true);
}

void NumberGame_Level20::PickProp() {
  if (!HoldsRecord() || !recordProp->IsShow()) return;
  // Set before UpdateAnim, so that UpdateNormal already picks openedAnim_noProp; a second press
  // then stops at HoldsRecord.
  UserData::UnlockGame(recordGetGameId);
  recordProp->PickProp();
  UpdateAnim(false);
}

void NumberGame_Level20::OnConfirmHandle() {
  IsUnlock() ? PickProp() : DialGame::OnConfirmHandle();
}

}  // namespace game
