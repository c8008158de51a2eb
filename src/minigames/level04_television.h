// Room 4: the television, the popup of its remote control, and the popup that shows it large.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/animation_name.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/base/hover_button.h"

namespace game {

class AnimationControll;
class Prop;
class SceneLabel;

// The set in the room. It tunes to the typed code a moment after the last key.
class TVControl_Level4 : public BaseObject {
 public:
  ENGINE_MEMBER_ENUM(Channel, none, channel1, channel2, channel3);

  static void Describe(Type<TVControl_Level4>& type);

  void InputKey(int num);
  void ChangeChannel(Channel channel);
  static Channel CurrentChannel();
  void ChangeChannelByInput() { InputShakeFinish(); }
  void InputShakeFinish();

  Ref<Skeleton> skAnim;
  AnimationName noSignAnim, channel1Anim, channel2Anim, channel3Anim;
  Ref<SceneLabel> inputLabel;
  bool canInput = true;

 protected:
  void OnStart() override;

 private:
  void SetInput(std::string text);

  std::string inputText;
};

// A digit key, or the battery cover.
class TelecontrolItem_Level4 : public HoverButton {
 public:
  static void Describe(Type<TelecontrolItem_Level4>& type);

  // For its button's click list.
  void CurrentClick();

  int num = 0;
};

// The remote control.
class TVChannelGame_Level4 : public BaseMiniGame {
 public:
  static void Describe(Type<TVChannelGame_Level4>& type);

  void BatteryUsed();
  // Takes the battery out again.
  void ClickBattery();
  void TVButtonClick(Ref<TelecontrolItem_Level4> key);
  void UpdateNormalAnim();
  void BatteryInstallFinish() { UpdateNormalAnim(); }
  void BatteryCollectFinish();

  Ref<TVControl_Level4> tvControl;
  Ref<Skeleton> skAnim;
  AnimationName noBatteryAnim, hasBatteryAnim, batteryInstallAnim, batteryCollectAnim;
  Ref<Prop> batteryProp;
  Ref<AnimationControll> batteryAnimCtl;  // Its flag is set while the battery is in.
  Ref<Object> batteryCollectAnchor;

 protected:
  void OnShowingHandle() override;
  void OnConfirmHandle() override;

 private:
  bool HasBattery() const;

  std::optional<SKAnimCtl> skAnimCtl;
  bool isDoing = false;  // The battery is on its way in or out.
};

class WatchTV_Level4 : public BaseMiniGame {
 public:
  static void Describe(Type<WatchTV_Level4>& type);

  void PlayAnimation() { skAnimBigTV->SetAnimation(0, animName, true); }

  Ref<Skeleton> skAnim;  // The set in the room.
  Ref<Skeleton> skAnimBigTV;

 protected:
  void OnActivateHandle() override;

 private:
  std::string animName;
};

}  // namespace game
