/*
 * Runs a lock made of picture wheels and the photograph behind it. A click on a wheel advances it
 * and sends CheckUnlock upwards; once the wheels all show their answers, the flag for gameId is
 * set in UserData. Unlock then plays the opening, and its end callback, UpdateNormalState,
 * switches the scene objects to the opened state. From there on, whichever of clickArea and
 * closeArea is active decides what a button press does, so the two areas also serve as the state
 * of the photograph.
 */
#include "gameplay/level/secret_level.h"

#include "data/player/user_data.h"
#include "engine/render/sprite.h"
#include "gameplay/level/object_control.h"
#include "input_ui/navigation.h"
#include "sound/audio_ctrl.h"

namespace game {

void SecretItem::Describe(Type<SecretItem>& type) {
  type.Extends<BaseObject>()
      .Field("spRender", &SecretItem::spRender)
      .Field("nums", &SecretItem::nums)
      .Method("ClickNum", &SecretItem::ClickNum);
}

void SecretItem::ClickNum() {
  // With three pictures, index 1 goes to 2 and index 2 goes back to 0. An empty list also gives 0,
  // which ChangeNum refuses.
  ChangeNum(curIndex + 1 < std::ssize(nums) ? curIndex + 1 : 0);
  // Sent after the change, because CheckUnlock reads CurIndex.
  Owner().SendUp("CheckUnlock");
}

void SecretItem::ChangeNum(int index) {
  if (index < 0 || index >= std::ssize(nums)) return;
  curIndex = index;
  spRender->SetPicture(nums[index]);
}

void SecretLevel::Describe(Type<SecretLevel>& type) {
  type.Extends<BaseSceneObject>()
      .Field("skAnim", &SecretLevel::skAnim)
      .Field("openAnim", &SecretLevel::openAnim)
      .Field("openedAnim", &SecretLevel::openedAnim)
      .Field("closedAnim", &SecretLevel::closedAnim)
      .Field("photoOpenAnim", &SecretLevel::photoOpenAnim)
      .Field("photoCloseAnim", &SecretLevel::photoCloseAnim)
      .Field("gameId", &SecretLevel::gameId)
      .Field("gameContent", &SecretLevel::gameContent)
      .Field("clickArea", &SecretLevel::clickArea)
      .Field("closeArea", &SecretLevel::closeArea)
      .Field("secretItems", &SecretLevel::secretItems)
      .Field("startIndexs", &SecretLevel::startIndexs)
      .Field("answerIndexs", &SecretLevel::answerIndexs)
      .Method("CheckUnlock", &SecretLevel::CheckUnlock)
      .Method("Unlock", &SecretLevel::Unlock)
      .Method("ClickExitBtn", &SecretLevel::ClickExitBtn)
      .Method("ClickPhoto", &SecretLevel::ClickPhoto)
      .Method("ClosePhoto", &SecretLevel::ClosePhoto);
}

void SecretLevel::OnCreate() {
  BaseSceneObject::OnCreate();
  // Must exist before UpdateNormalState, which plays the first animation through it.
  skAnimCtl = std::make_unique<SKAnimCtl>(skAnim);
  UpdateNormalState();
}

void SecretLevel::OnStart() {
  BaseSceneObject::OnStart();
  // Needs a start index for each wheel, since `at` throws past the end. A start index without a
  // picture leaves the wheel as it was.
  for (size_t i = 0; i < secretItems.size(); ++i) secretItems[i]->ChangeNum(startIndexs.at(i));
  ShowCloseArea(false);
}

void SecretLevel::OnActivateHandle() {
  BaseSceneObject::OnActivateHandle();
  EnterFocus();
}

void SecretLevel::OnDeactivateHandle() {
  BaseSceneObject::OnDeactivateHandle();
  ExitFocus();
}

bool SecretLevel::IsGameUnlock() const { return UserData::GameIsUnLock(gameId); }

void SecretLevel::UpdateNormalState() {
  const bool unlocked = IsGameUnlock();
  skAnimCtl->PlayAnimation(unlocked ? openedAnim : closedAnim, true);
  ShowGameContent(!unlocked);
  ShowClickArea(unlocked);
}

void SecretLevel::CheckUnlock() {
  for (size_t i = 0; i < secretItems.size(); ++i) {
    // One wrong wheel is enough to stop: with answers 3, 1, 4 and wheels at 3, 1, 2, the third
    // returns and no flag is set.
    if (secretItems[i]->CurIndex() != answerIndexs.at(i)) return;
  }
  UserData::UnlockGame(gameId);
}

void SecretLevel::Unlock() {
  // The wheels go before the animation starts, so they are not there to be clicked while it plays.
  ShowGameContent(false);
  skAnimCtl->PlayAnimation(openAnim, false, {this, &SecretLevel::UpdateNormalState});
}

void SecretLevel::ClickPhoto() {
  ShowClickArea(false);
  skAnimCtl->PlayAnimation(photoOpenAnim, false, {this, &SecretLevel::PhotoOpenFinish});
}

void SecretLevel::ClosePhoto() {
  ShowCloseArea(false);
  skAnimCtl->PlayAnimation(photoCloseAnim, false, {this, &SecretLevel::PhotoCloseFinish});
}

// While the photograph is opening or closing both areas are inactive, so a press does nothing
// until the end callback activates one of them.
void SecretLevel::HandleGameUnlockButtonPress() {
  if (clickArea->ActiveSelf()) {
    ClickPhoto();
  } else if (closeArea->ActiveSelf()) {
    ClosePhoto();
  }
}

void SecretLevel::ClickExitBtn() {
  AudioCtrl::PlaySound("Button_Back");
  ObjectControl::TweenBackMainScene();
}

void SecretLevel::OnConfirmHandle() {
  if (IsGameUnlock()) return HandleGameUnlockButtonPress();
  AudioCtrl::PlaySound("Prop_Button_Click");
  // Reaches the wheel's ClickNum by name, so the wheel turns and the lock is checked in one step.
  HoverItem::SendToHovered("ClickNum");
}

void SecretLevel::OnButtonHandle(ButtonType type) {
  BaseSceneObject::OnButtonHandle(type);
  if (type == ButtonType::back) ClickExitBtn();
  if (type == ButtonType::confirm) OnConfirmHandle();
  if (type == ButtonType::play && IsGameUnlock()) HandleGameUnlockButtonPress();
}

void SecretLevel::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  BaseSceneObject::OnAxisPressHandle(left, right, up, down);
  // Without a hovered item there is nothing to move from, and the press is ignored.
  if (ZubNavigationControl::CurrentHoverItem()) ZubNavigationControl::Move(left, right, up, down);
}

}  // namespace game
