/*
 * Keeps a gas fire and the fish cooked over it in step. A click on the big knob ends in
 * Pot_Level3::ChangeFire, which hands the new fire index to the room's knob and to both popups,
 * then saves it. The bowl popup chooses its animation from that index and three saved flags, and
 * itself sets the flags for the cooked fish and the taken bone. The pot uses the index and two
 * fixed flags to decide whether it can be opened.
 */
#include "minigames/level03_stove.h"

#include "data/player/user_data.h"
#include "engine/animation/tweens.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/props/prop.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

// Index 0 gives 0 degrees and index 1 gives -180, for the room's knob and the big one alike.
float KnobAngle(int fireIndex) { return static_cast<float>(fireIndex) * -180; }

}  // namespace

void Pot_Level3::Describe(Type<Pot_Level3>& type) {
  type.Extends<BaseObject>()
      .Field("skAnim", &Pot_Level3::skAnim)
      .Field("fireEmptyAnim", &Pot_Level3::fireEmptyAnim)
      .Field("fireAnim", &Pot_Level3::fireAnim)
      .Field("smallKg", &Pot_Level3::smallKg)
      .Field("fireControl", &Pot_Level3::fireControl)
      .Field("potPopUpGame", &Pot_Level3::potPopUpGame)
      .Field("controlArea", &Pot_Level3::controlArea)
      .Method("ChangeFire", &Pot_Level3::ChangeFire)
      .Method("OpenPop", &Pot_Level3::OpenPop)
      .Method("ClosePop", &Pot_Level3::ClosePop);
}

void Pot_Level3::OnCreate() {
  // Must come first, because UpdatePotFire plays through skAnimCtl at once.
  skAnimCtl.emplace(skAnim);
  UpdatePotFire(UserData::GetExtraData(ExtraKey::Pot_Level3, 0));
  UpdatePop(fireIndex);
}

void Pot_Level3::ChangeFire() {
  UpdatePotFire(fireIndex <= 0 ? fireIndex + 1 : fireIndex - 1);
  UpdatePop(fireIndex);
  UserData::SetExtraData(ExtraKey::Pot_Level3, fireIndex);
}

// Applies an index without saving it, so OnCreate can use it to restore the saved one. Both popups
// take the index even while hidden; the big knob then jumps to its angle instead of turning.
void Pot_Level3::UpdatePotFire(int index) {
  fireIndex = index;
  smallKg->SetLocalAngle(KnobAngle(index));
  skAnimCtl->PlayAnimation(index != 0 ? fireAnim : fireEmptyAnim, true);
  fireControl->ChangeFire(index);
  potPopUpGame->UpdatePotFire(index);
}

// With the fire off the area is enabled. With it on, the area is disabled only while the bowl flag
// is set and the cooked fish flag is not; in other cases it stays as it was.
void Pot_Level3::UpdatePop(int index) {
  if (index != 1) return OpenPop();
  if (UserData::GameIsUnLock(GameId::Bowl_Level3_Game) &&
      !UserData::GameIsUnLock(GameId::CookedFish_Level3)) {
    ClosePop();
  }
}

void Pot_Level3::OpenPop() { controlArea->SetEnabled(true); }

void Pot_Level3::ClosePop() { controlArea->SetEnabled(false); }

void FireControl_Level3::Describe(Type<FireControl_Level3>& type) {
  type.Extends<ZubUIInput>()
      .Field("tweenRotation", &FireControl_Level3::tweenRotation)
      .Field("hover", &FireControl_Level3::hover)
      .Field("potControl", &FireControl_Level3::potControl)
      .Method("FinishTurn", &FireControl_Level3::FinishTurn);
}

void FireControl_Level3::ClickItem() {
  if (isTurning) return;
  // Set before ChangeFire, because with the popup hidden that call runs FinishTurn before it
  // returns. Set afterwards, it would stay true and block later clicks.
  isTurning = true;
  potControl->ChangeFire();
}

void FireControl_Level3::ChangeRotation(int index, bool useTween) {
  Object& knob = tweenRotation->Owner();
  const float target = KnobAngle(index);
  if (!useTween) {
    tweenRotation->SetEnabled(false);
    knob.SetLocalAngle(target);
    return FinishTurn();  // No tween will report it.
  }
  const Vec3 now = knob.LocalAngles();
  // The extra degree settles which way round a half turn goes.
  const float start = ZubTool::GetNearestRotation(target, now.z + (index == 0 ? 1.0f : 0.0f));
  tweenRotation->from = Vec3{now.x, now.y, start};
  tweenRotation->to = Vec3{now.x, now.y, target};
  tweenRotation->Replay(true);
  index == 0 ? AudioCtrl::PlaySound("Gas_Switch_Off") : AudioCtrl::PlaySound("Gas_Switch_On");
}

void FireControlGame_Level3::Describe(Type<FireControlGame_Level3>& type) {
  type.Extends<BaseMiniGame>()
      .Field("fireControl", &FireControlGame_Level3::fireControl)
      .Field("hintAnchor", &FireControlGame_Level3::hintAnchor)
      .Method("OnTapItem", &FireControlGame_Level3::OnTapItem)
      .Method("ShowHint", &FireControlGame_Level3::ShowHint);
}

void FireControlGame_Level3::ShowHint(bool show) {
  ShowPropHint(show, hintAnchor, {this, &FireControlGame_Level3::OnTapItem});
}

void BowlGame_Level3::Describe(Type<BowlGame_Level3>& type) {
  type.Extends<BaseMiniGame>()
      .Field("skAnim", &BowlGame_Level3::skAnim)
      .Field("noFire_noFish", &BowlGame_Level3::noFire_noFish)
      .Field("noFire_hasFish", &BowlGame_Level3::noFire_hasFish)
      .Field("hasFire_noFish", &BowlGame_Level3::hasFire_noFish)
      .Field("noFire_hasFishBone", &BowlGame_Level3::noFire_hasFishBone)
      .Field("noFire_noFishBone", &BowlGame_Level3::noFire_noFishBone)
      .Field("hasFire_hasFishBone", &BowlGame_Level3::hasFire_hasFishBone)
      .Field("hasFire_noFishBone", &BowlGame_Level3::hasFire_noFishBone)
      .Field("cook_hasFire", &BowlGame_Level3::cook_hasFire)
      .Field("cook_noFire", &BowlGame_Level3::cook_noFire)
      .Field("cook_InFire", &BowlGame_Level3::cook_InFire)
      .Field("useFishGameId", &BowlGame_Level3::useFishGameId)
      .Field("getFishBoneGameId", &BowlGame_Level3::getFishBoneGameId)
      .Field("fishCookedGameId", &BowlGame_Level3::fishCookedGameId)
      .Field("fishBoneProp", &BowlGame_Level3::fishBoneProp)
      .Field("controlArea", &BowlGame_Level3::controlArea)
      .Method("FishUseOK", &BowlGame_Level3::FishUseOK)
      .Method("UpdateAnim", &BowlGame_Level3::UpdateAnim)
      .Method("ClickCollectFishBone", &BowlGame_Level3::ClickCollectFishBone);
}

void BowlGame_Level3::OnShowingHandle() {
  if (!skAnimCtl) skAnimCtl.emplace(skAnim);
  UpdateAnim();
}

void BowlGame_Level3::UpdatePotFire(int fireIndex) {
  index = fireIndex;
  if (IsShow()) UpdateAnim();
}

void BowlGame_Level3::FishUseOK() {
  // With the fire on, the cooked flag is set before the animation starts. When that ends,
  // UpdateAnim finds the flag and shows the bone instead of cooking a second time.
  if (HasFire()) UserData::UnlockGame(fishCookedGameId);
  if (!skAnimCtl) return;
  skAnimCtl->PlayAnimation(HasFire() ? cook_hasFire : cook_noFire, false,
                           {this, &BowlGame_Level3::FishUseFinish});
}

// The order of the tests matters, since the flags add up: a taken bone is tested first, then a
// fish not yet put in, then a cooked one. What remains is a raw fish, which cooks if the fire is
// on and otherwise loops noFire_hasFish.
void BowlGame_Level3::UpdateAnim() {
  if (!skAnimCtl) return;
  const auto loop = [this](const std::string& name) { skAnimCtl->PlayAnimation(name, true); };
  if (UserData::GameIsUnLock(getFishBoneGameId)) {
    loop(HasFire() ? hasFire_noFishBone : noFire_noFishBone);
  } else if (!UserData::GameIsUnLock(useFishGameId)) {
    loop(HasFire() ? hasFire_noFish : noFire_noFish);
  } else if (UserData::GameIsUnLock(fishCookedGameId)) {
    loop(HasFire() ? hasFire_hasFishBone : noFire_hasFishBone);
  } else if (HasFire()) {
    // Set before the animation, so that the UpdateAnim call at its end takes the branch above and
    // loops hasFire_hasFishBone rather than starting to cook again.
    UserData::UnlockGame(fishCookedGameId);
    skAnimCtl->PlayAnimation(cook_InFire, false, {this, &BowlGame_Level3::CookFishFinish});
    controlArea->SetEnabled(true);
  } else {
    loop(noFire_hasFish);
  }
}

void BowlGame_Level3::ClickCollectFishBone() {
  // The bone can be taken only with the fire off. As this test comes first, a lit fire gives the
  // warning whatever the flags say.
  if (HasFire()) return PlayFireWarningEffect();
  if (!UserData::GameIsUnLock(fishCookedGameId) || UserData::GameIsUnLock(getFishBoneGameId))
    return;
  // Set before UpdateAnim, which then shows the dish without its bone; a second click returns
  // early.
  UserData::UnlockGame(getFishBoneGameId);
  fishBoneProp->PickProp();
  UpdateAnim();
}

void BowlGame_Level3::PlayFireWarningEffect() { Zub::PlayDoInvaildAction(); }

}  // namespace game
