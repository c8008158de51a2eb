/*
 * Runs a television that is tuned by typing codes on a remote control. A key sends itself up to
 * TVChannelGame_Level4, which passes its number to TVControl_Level4 if the battery is in. That
 * gathers the text and, once typing pauses, turns it into a channel, plays its animation and saves
 * it. WatchTV_Level4 copies the animation of the room's set to a large one.
 */
#include "minigames/level04_television.h"

#include "data/player/user_data.h"
#include "data/text/scene_label.h"
#include "gameplay/props/prop.h"
#include "gameplay/unlocks/animation_controll.h"
#include "input_ui/navigation.h"
#include "shell/zub.h"

namespace game {
namespace {

using Channel = TVControl_Level4::Channel;

constexpr size_t kMostDigits = 6;
constexpr float kTuningDelay = 1.5f;

// The codes are printed on the guide in Popups/Remote4.svg.
Channel ChannelOf(std::string_view code) {
  // The whole text must match: 2718 gives channel1, while 271 and 27180 both give none.
  if (code == "2718") return Channel::channel1;
  if (code == "3141") return Channel::channel2;
  if (code == "1618") return Channel::channel3;
  return Channel::none;
}

}  // namespace

void TVControl_Level4::Describe(Type<TVControl_Level4>& type) {
  type.Extends<BaseObject>()
      .Field("skAnim", &TVControl_Level4::skAnim)
      .Field("noSignAnim", &TVControl_Level4::noSignAnim)
      .Field("channel1Anim", &TVControl_Level4::channel1Anim)
      .Field("channel2Anim", &TVControl_Level4::channel2Anim)
      .Field("channel3Anim", &TVControl_Level4::channel3Anim)
      .Field("inputLabel", &TVControl_Level4::inputLabel)
      .Field("canInput", &TVControl_Level4::canInput)
      .Method("ChangeChannelByInput", &TVControl_Level4::ChangeChannelByInput);
}

void TVControl_Level4::OnStart() {
  SetInput("");
  ChangeChannel(CurrentChannel());
}

Channel TVControl_Level4::CurrentChannel() {
  const std::string stored = UserData::GetExtraData(ExtraKey::TV_Level4, std::string());
  return ParseEnum<Channel>(stored).value_or(Channel::none);
}

void TVControl_Level4::ChangeChannel(Channel channel) {
  const std::string& show = channel == Channel::channel1   ? channel1Anim
                            : channel == Channel::channel2 ? channel2Anim
                            : channel == Channel::channel3 ? channel3Anim
                                                           : noSignAnim;
  skAnim->SetAnimation(0, show, true);
  // Saved for none as well, so a wrong code replaces the stored channel and OnStart comes back to
  // noSignAnim.
  UserData::SetExtraData(ExtraKey::TV_Level4, EnumName(channel));
}

void TVControl_Level4::InputKey(int num) {
  // A key refused here does not restart the timer either: after six digits, a seventh changes
  // nothing.
  if (!canInput || inputText.size() >= kMostDigits) return;
  SetInput(inputText + std::to_string(num));
  // Each accepted key starts the wait again, so a slowly typed code is not tuned until 1.5 seconds
  // after its last digit.
  CancelTimer("ChangeChannelByInput");
  StartTimer("ChangeChannelByInput", kTuningDelay);
}

void TVControl_Level4::InputShakeFinish() {
  // The text must be read before it is cleared; the other way round, each code would give none.
  ChangeChannel(ChannelOf(inputText));
  SetInput("");
  canInput = true;
}

void TVControl_Level4::SetInput(std::string text) {
  inputText = std::move(text);
  inputLabel->ChangeText(inputText);
}

void TelecontrolItem_Level4::Describe(Type<TelecontrolItem_Level4>& type) {
  type.Extends<HoverButton>()
      .Field("num", &TelecontrolItem_Level4::num)
      .Method("CurrentClick", &TelecontrolItem_Level4::CurrentClick);
}

void TelecontrolItem_Level4::CurrentClick() {
  Owner().SendUp("TVButtonClick", {Ref<TelecontrolItem_Level4>(this)});
}

void TVChannelGame_Level4::Describe(Type<TVChannelGame_Level4>& type) {
  type.Extends<BaseMiniGame>()
      .Field("tvControl", &TVChannelGame_Level4::tvControl)
      .Field("skAnim", &TVChannelGame_Level4::skAnim)
      .Field("noBatteryAnim", &TVChannelGame_Level4::noBatteryAnim)
      .Field("hasBatteryAnim", &TVChannelGame_Level4::hasBatteryAnim)
      .Field("batteryInstallAnim", &TVChannelGame_Level4::batteryInstallAnim)
      .Field("batteryCollectAnim", &TVChannelGame_Level4::batteryCollectAnim)
      .Field("batteryProp", &TVChannelGame_Level4::batteryProp)
      .Field("batteryAnimCtl", &TVChannelGame_Level4::batteryAnimCtl)
      .Field("batteryCollectAnchor", &TVChannelGame_Level4::batteryCollectAnchor)
      .Method("BatteryUsed", &TVChannelGame_Level4::BatteryUsed)
      .Method("ClickBattery", &TVChannelGame_Level4::ClickBattery)
      .Method("TVButtonClick", &TVChannelGame_Level4::TVButtonClick);
}

bool TVChannelGame_Level4::HasBattery() const {
  return UserData::GameIsUnLock(batteryAnimCtl->gameId);
}

void TVChannelGame_Level4::OnShowingHandle() {
  if (!skAnimCtl) skAnimCtl.emplace(skAnim);
  UpdateNormalAnim();
}

void TVChannelGame_Level4::UpdateNormalAnim() {
  // Ends the busy state after either battery animation, and also when the popup is shown again
  // after closing midway.
  isDoing = false;
  skAnimCtl->PlayAnimation(HasBattery() ? hasBatteryAnim : noBatteryAnim, true);
}

void TVChannelGame_Level4::BatteryUsed() {
  if (isDoing || !skAnimCtl) return;
  isDoing = true;
  skAnimCtl->PlayAnimation(batteryInstallAnim, false,
                           {this, &TVChannelGame_Level4::BatteryInstallFinish});
}

void TVChannelGame_Level4::ClickBattery() {
  if (isDoing || !HasBattery()) return;
  isDoing = true;
  skAnimCtl->PlayAnimation(batteryCollectAnim, false,
                           {this, &TVChannelGame_Level4::BatteryCollectFinish});
}

void TVChannelGame_Level4::BatteryCollectFinish() {
  // The order matters: the flag is taken back first so that UpdateNormalAnim shows the remote
  // without its battery, and the prop is moved to the anchor before it is picked.
  UserData::UnlockGame(batteryAnimCtl->gameId, false);
  UserData::AnimationPlayed(batteryAnimCtl->animId, false);
  batteryProp->Owner().SetPosition(batteryCollectAnchor->Position());
  batteryProp->PickProp();
  UpdateNormalAnim();
}

void TVChannelGame_Level4::TVButtonClick(Ref<TelecontrolItem_Level4> key) {
  // While the battery is moving, a key does nothing at all, not even the response for an invalid
  // action.
  if (isDoing) return;
  HasBattery() ? tvControl->InputKey(key->num) : Zub::PlayDoInvaildAction();
}

void TVChannelGame_Level4::OnConfirmHandle() {
  const auto key = ZubNavigationControl::GetHoverItem<TelecontrolItem_Level4>();
  // The cover shares the keys' type, so its flag decides here. With nothing hovered, the press is
  // dropped.
  if (key) key->isBatteryCover ? ClickBattery() : key->OnConfirm();
}

void WatchTV_Level4::Describe(Type<WatchTV_Level4>& type) {
  type.Extends<BaseMiniGame>()
      .Field("skAnim", &WatchTV_Level4::skAnim)
      .Field("skAnimBigTV", &WatchTV_Level4::skAnimBigTV)
      .Method("PlayAnimation", &WatchTV_Level4::PlayAnimation);
}

void WatchTV_Level4::OnActivateHandle() {
  BaseMiniGame::OnActivateHandle();
  // Read once per activation, before PlayAnimation uses it. A channel change while the popup stays
  // active is not picked up until the next activation.
  animName = skAnim->CurrentAnimation().value_or("");
  PlayAnimation();
}

}  // namespace game
