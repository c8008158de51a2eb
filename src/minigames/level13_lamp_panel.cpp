/*
 * Digit wheels feed a row of lamps, and a battery box follows flags in UserData. An accepted wheel
 * move starts the roll, changes the index and sends NumberChanged; the panel then reads the wheels
 * as one decimal number and flips the lamps whose bits differ. The panel itself keeps only whether
 * the cover is open, while the presence of the battery is read from UserData each time, so a flag
 * must be written before an animation that depends on it is chosen. A click opens the box, and the
 * event for the use flag closes it.
 */
#include "minigames/level13_lamp_panel.h"

#include <utility>

#include "data/player/user_data.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "gameplay/props/prop.h"
#include "input_ui/navigation.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "sound/audio_ctrl.h"

namespace game {

void ButtonItem_Level13::Describe(Type<ButtonItem_Level13>& type) {
  type.Extends<ZubUIInput>()
      .Field("textures", &ButtonItem_Level13::textures)
      .Field("sprite1", &ButtonItem_Level13::sprite1)
      .Field("sprite2", &ButtonItem_Level13::sprite2)
      .Field("sprite3", &ButtonItem_Level13::sprite3)
      .Field("currentIndex", &ButtonItem_Level13::currentIndex)
      .Field("tweenPositionUp", &ButtonItem_Level13::tweenPositionUp)
      .Field("tweenRotationUp", &ButtonItem_Level13::tweenRotationUp)
      .Field("playTweenUp", &ButtonItem_Level13::playTweenUp)
      .Field("tweenPositionDown", &ButtonItem_Level13::tweenPositionDown)
      .Field("tweenRotationDown", &ButtonItem_Level13::tweenRotationDown)
      .Field("playTweenDown", &ButtonItem_Level13::playTweenDown)
      .Method("UpChangeNumber", &ButtonItem_Level13::UpChangeNumber)
      .Method("DownChangeNumber", &ButtonItem_Level13::DownChangeNumber)
      .Method("ChangeDown", &ButtonItem_Level13::ChangeDown)
      .Method("SetRunning", &ButtonItem_Level13::SetRunning)
      .Method("RunningStop", &ButtonItem_Level13::RunningStop);
}

bool ButtonItem_Level13::StartRoll(bool up) {
  isToUp = up;
  // Claims the flag and tests its old value in one go. During a roll the caller stops here, before
  // it touches the index or sends an event, until RunningStop clears the flag.
  if (std::exchange(isRunning, true)) return false;
  sprite2->Owner().SetActive(up);
  sprite3->Owner().SetActive(!up);
  for (const Ref<PlayUITweens>& roll : up ? playTweenUp : playTweenDown) roll->PlayTweens(true);
  return true;
}

void ButtonItem_Level13::UpChangeNumber() {
  if (!StartRoll(true)) return;
  ChangeUp();
  SendEvent();
}

void ButtonItem_Level13::DownChangeNumber() {
  if (!StartRoll(false)) return;
  ChangeDown();
  SendEvent();
}

void ButtonItem_Level13::ChangeUp() {
  ++currentIndex;
  UpUpdateByIndex();
  // Wrapped only after the pictures are set. With ten faces, going up from 9 makes the index 10,
  // so Face(9) rolls out and Face(10), which is face 0, rolls in. Wrapping first would ask for
  // Face(-1), and at() would throw.
  if (currentIndex >= std::ssize(textures)) currentIndex = 0;
}

void ButtonItem_Level13::ChangeDown() {
  // The fixed 9 expects ten faces. From 0 the index becomes 9, and the outgoing Face(10) folds
  // back to face 0.
  currentIndex = currentIndex == 0 ? 9 : currentIndex - 1;
  DownUpdateByIndex();
}

void ButtonItem_Level13::UpUpdateByIndex() {
  AimFirstDownTween(-1);
  sprite1->picture = Face(currentIndex - 1);
  sprite2->picture = Face(currentIndex);
}

void ButtonItem_Level13::DownUpdateByIndex() {
  AimFirstDownTween(3);
  sprite1->picture = Face(currentIndex + 1);
  sprite3->picture = Face(currentIndex);
}

void ButtonItem_Level13::AimFirstDownTween(float heightFactor) {
  // Both directions retarget this same tween, so the list needs an entry even on a wheel that
  // rolls only upwards. From a height of 20 the target is -20 going up and 60 going down.
  TweenPosition& tween = *tweenPositionDown.at(0);
  tween.to.y = heightFactor * tween.Owner().Position().y;
}

const Picture& ButtonItem_Level13::Face(int index) const {
  return textures.at(index == std::ssize(textures) ? 0 : static_cast<size_t>(index));
}

void HexItem_Level13::Describe(Type<HexItem_Level13>& type) {
  type.Extends<BaseObject>()
      .Field("texture1", &HexItem_Level13::texture1)
      .Field("texture0", &HexItem_Level13::texture0)
      .Field("sprite", &HexItem_Level13::sprite)
      .Field("tweenScale", &HexItem_Level13::tweenScale)
      .Field("playTween", &HexItem_Level13::playTween);
}

void HexItem_Level13::ChangeNumber(bool value, float delay, bool strong) {
  if (IsSame(value) && !strong) return;
  isOne = value;
  sprite->picture = isOne ? texture1 : texture0;
  tweenScale->delay = delay;
  playTween->PlayTweens(true, true);
}

void ButtonGame_Level13::Describe(Type<ButtonGame_Level13>& type) {
  type.Extends<BaseMiniGame>()
      .Field("buttons", &ButtonGame_Level13::buttons)
      .Field("hex", &ButtonGame_Level13::hex)
      .Field("tweenDelay", &ButtonGame_Level13::tweenDelay)
      .Field("skAnim", &ButtonGame_Level13::skAnim)
      .Field("openAnim_noBattery", &ButtonGame_Level13::openAnim_noBattery)
      .Field("openedAnim_noBattery", &ButtonGame_Level13::openedAnim_noBattery)
      .Field("closeAnim_noBattery", &ButtonGame_Level13::closeAnim_noBattery)
      .Field("closedAnim_noBattery", &ButtonGame_Level13::closedAnim_noBattery)
      .Field("openAnim_hasBattery", &ButtonGame_Level13::openAnim_hasBattery)
      .Field("openedAnim_hasBattery", &ButtonGame_Level13::openedAnim_hasBattery)
      .Field("closeAnim_hasBattery", &ButtonGame_Level13::closeAnim_hasBattery)
      .Field("closedAnim_hasBattery", &ButtonGame_Level13::closedAnim_hasBattery)
      .Field("batteryUseGameId", &ButtonGame_Level13::batteryUseGameId)
      .Field("batteryCollectGameId", &ButtonGame_Level13::batteryCollectGameId)
      .Field("battery", &ButtonGame_Level13::battery)
      .Field("hexLightTween", &ButtonGame_Level13::hexLightTween)
      .Method("NumberChanged", &ButtonGame_Level13::NumberChanged)
      .Method("ClickBattery", &ButtonGame_Level13::ClickBattery);
}

void ButtonGame_Level13::OnCreate() {
  BaseMiniGame::OnCreate();
  // Lamps start out as 0, so a plain update would skip those whose bit is 0; the strong one sets
  // the picture of them all.
  UpdateValue(true);
}

void ButtonGame_Level13::OnActivateHandle() {
  BaseMiniGame::OnActivateHandle();
  ListenWhileEnabled(UserData::On_UnlockGame(), &ButtonGame_Level13::OnUnlockGameHandle);
}

// What it listens to while enabled goes by itself.
void ButtonGame_Level13::OnDeactivateHandle() { BaseMiniGame::OnDeactivateHandle(); }

void ButtonGame_Level13::UpdateValue(bool strong) {
  int number = 0;
  for (const Ref<ButtonItem_Level13>& wheel : buttons)
    number = number * 10 + wheel->CurrentNumber();
  // Wheels at 7, 0 and 3 make 703, which is 1010111111. Three wheels reach 999, which still fits
  // ten binary digits; for such numbers an eleventh lamp would make at() throw.
  const std::string bits = fmt::format("{:010b}", number);
  float changed = 0;
  for (size_t i = 0; i < hex.size(); ++i) {
    const bool one = bits.at(i) == '1';
    const float delay = tweenDelay * changed;
    // Asked before ChangeNumber overwrites the lamp's value. Only lamps that change add to the
    // wait: with a delay of 0.1 the third of them starts after 0.2.
    if (!hex[i]->IsSame(one)) ++changed;
    hex[i]->ChangeNumber(one, delay, strong);
  }
}

void ButtonGame_Level13::OnShowingHandle() {
  if (!skAnimCtl) skAnimCtl.emplace(skAnim);
  // Used means back in the box here, so the collected flag is cleared before the cover state is
  // taken from it: the box shows open without the battery and closed with it.
  if (UserData::GameIsUnLock(batteryUseGameId)) UserData::UnlockGame(batteryCollectGameId, false);
  isBatteryBoxOpen = IsBatteryCollected();
  UpdateNormalAnim();
  UpdateBatteryState(false);
}

void ButtonGame_Level13::OnConfirmHandle() {
  const auto item = ZubNavigationControl::GetHoverItem<ZubNavItem_Level13>();
  if (!item) return;
  if (item->isBatteryCover) return ClickBattery();
  AudioCtrl::PlaySound("Button_Physics");
  item->OnConfirm();
}

bool ButtonGame_Level13::IsBatteryCollected() const {
  return UserData::GameIsUnLock(batteryCollectGameId);
}

void ButtonGame_Level13::ClickBattery() {
  if (!isBatteryBoxOpen) return OpenBatteryBox();
  if (HasBattery()) CollectBattery();
}

void ButtonGame_Level13::OpenBatteryBox() {
  // Set before the move, since UpdateNormalAnim, handed over as the callback, picks the opened or
  // closed animation by this flag.
  isBatteryBoxOpen = true;
  MoveCover(HasBattery() ? openAnim_hasBattery : openAnim_noBattery);
}

void ButtonGame_Level13::CloseBatteryBox() {
  isBatteryBoxOpen = false;
  MoveCover(HasBattery() ? closeAnim_hasBattery : closeAnim_noBattery);
}

void ButtonGame_Level13::MoveCover(const std::string& animation) {
  skAnimCtl->PlayAnimation(animation, false, {this, &ButtonGame_Level13::UpdateNormalAnim});
}

void ButtonGame_Level13::CollectBattery() {
  // The use flag goes first: were both left set, the next showing would clear the collected flag
  // and the battery would be back.
  UserData::UnlockGame(batteryUseGameId, false);
  UserData::UnlockGame(batteryCollectGameId);
  battery->PickProp();
  UpdateNormalAnim();
}

void ButtonGame_Level13::UpdateNormalAnim() {
  const auto& opened = HasBattery() ? openedAnim_hasBattery : openedAnim_noBattery;
  const auto& closed = HasBattery() ? closedAnim_hasBattery : closedAnim_noBattery;
  skAnimCtl->PlayAnimation(isBatteryBoxOpen ? opened : closed, true);
}

void ButtonGame_Level13::UpdateBatteryState(bool useTween) {
  if (useTween) return hexLightTween->PlayTweens(IsBatteryCollected(), false);
  if (IsBatteryCollected()) hexLightTween->SetupToEnd();
}

void ButtonGame_Level13::OnUnlockGameHandle(GameId id) {
  if (id == batteryCollectGameId) return UpdateBatteryState(true);
  // CollectBattery clears the use flag too, and that change must not close the box.
  if (id != batteryUseGameId || !UserData::GameIsUnLock(id)) return;
  // Cleared first so that HasBattery is true and the closing animation with the battery is chosen.
  UserData::UnlockGame(batteryCollectGameId, false);
  CloseBatteryBox();
}

}  // namespace game
