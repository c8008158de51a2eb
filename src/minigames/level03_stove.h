// Room 3: the pot on the gas range, the popup of its knob, and the popup that looks into it.
#pragma once

#include <optional>

#include "data/player/player_ids.h"
#include "engine/animation/animation_name.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "input_ui/widgets/zub_ui_input.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class TweenRotation;
}

namespace game {

class BowlGame_Level3;
class ControlArea;
class FireControlGame_Level3;
class Prop;

// Owns the fire index, 0 for off and 1 for on, and saves it.
class Pot_Level3 : public BaseObject {
 public:
  static void Describe(Type<Pot_Level3>& type);

  void ChangeFire();
  void UpdatePotFire(int index);
  // The pot cannot be looked into while a raw fish is over the fire.
  void UpdatePop(int index);
  void OpenPop();
  void ClosePop();
  int CurrentIndex() const { return fireIndex; }

  Ref<Skeleton> skAnim;
  AnimationName fireEmptyAnim, fireAnim;
  Ref<Object> smallKg;  // The knob as seen in the room.
  Ref<FireControlGame_Level3> fireControl;
  Ref<BowlGame_Level3> potPopUpGame;
  Ref<ControlArea> controlArea;

 protected:
  void OnCreate() override;

 private:
  std::optional<SKAnimCtl> skAnimCtl;
  int fireIndex = 0;
};

// The big knob.
class FireControl_Level3 : public ZubUIInput {
 public:
  static void Describe(Type<FireControl_Level3>& type);

  void OnClick() override { ClickItem(); }
  void OnHover(bool isOver) override { hover->SetActive(isOver); }
  void ClickItem();
  void ChangeRotation(int index, bool useTween);
  // For the end of the tween.
  void FinishTurn() { isTurning = false; }

  Ref<TweenRotation> tweenRotation;
  Ref<Object> hover;
  Ref<Pot_Level3> potControl;

 private:
  bool isTurning = false;
};

class FireControlGame_Level3 : public BaseMiniGame {
 public:
  static void Describe(Type<FireControlGame_Level3>& type);

  void ChangeFire(int index) { fireControl->ChangeRotation(index, IsShow()); }
  void OnTapItem() { fireControl->ClickItem(); }
  void ShowHint(bool show);

  Ref<FireControl_Level3> fireControl;
  Ref<Object> hintAnchor;

 protected:
  void OnConfirmHandle() override { OnTapItem(); }
};

class BowlGame_Level3 : public BaseMiniGame {
 public:
  static void Describe(Type<BowlGame_Level3>& type);

  void UpdatePotFire(int fireIndex);
  // The fish has just gone in.
  void FishUseOK();
  // Shows what the flags say, and starts to cook a raw fish over the fire.
  void UpdateAnim();
  void ClickCollectFishBone();
  void CookFishFinish() { UpdateAnim(); }
  void FishUseFinish() { UpdateAnim(); }
  void PlayFireWarningEffect();

  Ref<Skeleton> skAnim;
  AnimationName noFire_noFish, noFire_hasFish, hasFire_noFish;
  AnimationName noFire_hasFishBone, noFire_noFishBone, hasFire_hasFishBone, hasFire_noFishBone;
  AnimationName cook_hasFire, cook_noFire, cook_InFire;
  GameId useFishGameId{}, getFishBoneGameId{}, fishCookedGameId{};
  Ref<Prop> fishBoneProp;
  Ref<ControlArea> controlArea;  // Enabled when cooking starts.

 protected:
  void OnShowingHandle() override;
  void OnConfirmHandle() override { ClickCollectFishBone(); }

 private:
  bool HasFire() const { return index == 1; }

  std::optional<SKAnimCtl> skAnimCtl;
  int index = 0;
};

}  // namespace game
