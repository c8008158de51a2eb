/*
 * Joins a block grid, a gear and a skeleton animation into one puzzle. Swipes and stick moves go
 * to the grid, and `CheckItemType` has it test its goals. The grid and the gear each have an id in
 * the user data, and an unlock of either leads to `UpdateAnimState`, which solves the puzzle or
 * plays the animation for what is done so far.
 */
#include "minigames/level10_machine.h"

#include "data/player/user_data.h"
#include "input_ui/widgets/zub_ui_button.h"
#include "minigames/base/steering.h"
#include "minigames/level10_sticky_grid.h"

namespace game {

void BoxGame_Level10::Describe(Type<BoxGame_Level10>& type) {
  type.Extends<BaseMiniGame>()
      .Field("restart", &BoxGame_Level10::restart)
      .Field("dotList", &BoxGame_Level10::dotList)
      .Field("skAnim", &BoxGame_Level10::skAnim)
      .Field("installAnim", &BoxGame_Level10::installAnim)
      .Field("installedNormal", &BoxGame_Level10::installedNormal)
      .Field("unlockAnim_Noinstall", &BoxGame_Level10::unlockAnim_Noinstall)
      .Field("unlockAnim_install", &BoxGame_Level10::unlockAnim_install)
      .Field("gearUseId", &BoxGame_Level10::gearUseId)
      .Method("CheckItemType", &BoxGame_Level10::CheckItemType)
      .Method("Restart", &BoxGame_Level10::Restart)
      .Method("UnlockGame", &BoxGame_Level10::UnlockGame);
}

void BoxGame_Level10::Move(ZubDirection dir) {
  if (dir != ZubDirection::none && !IsGameFinish()) dotList->Move(dir, false);
}

void BoxGame_Level10::Restart() {
  if (!IsGameFinish()) dotList->ReCreat();
}

void BoxGame_Level10::CheckItemType() { dotList->CheckGameUnlock(); }
void BoxGame_Level10::UnlockGame() { dotList->UnlockGame(); }
bool BoxGame_Level10::IsGameFinish() const { return dotList->IsGameFinish(); }
bool BoxGame_Level10::HasGear() const { return UserData::GameIsUnLock(gearUseId); }

void BoxGame_Level10::UpdateAnimState(bool justUnlock) {
  // Comes first, so that with both parts done the unlock takes over and no in-between animation
  // starts. It also solves the puzzle on opening if both were done before.
  if (HasGear() && IsGameFinish()) return UnLock();
  // The install animation is for a gear that has just gone in. A grid finished without the gear
  // goes straight to `UpdateNormalAnim`, which picks `unlockAnim_Noinstall`.
  if (!justUnlock || !HasGear()) return UpdateNormalAnim();
  skAnimCtl->PlayAnimation(installAnim, false, {this, &BoxGame_Level10::UpdateNormalAnim});
}

void BoxGame_Level10::UpdateNormalAnim() {
  // The gear decides first; with neither part done nothing is played.
  if (HasGear()) return skAnimCtl->PlayAnimation(installedNormal, true);
  if (IsGameFinish()) skAnimCtl->PlayAnimation(unlockAnim_Noinstall, true);
}

void BoxGame_Level10::OnShowingHandle() {
  // Made on the first showing and kept for later ones. It must exist before `UpdateAnimState`,
  // which plays through it.
  if (!skAnimCtl) skAnimCtl.emplace(skAnim);
  UpdateAnimState(false);
}

void BoxGame_Level10::OnShowedHandle() {
  Gestures::On_FingerSwipe().Add(this, &BoxGame_Level10::OnFingerSwipeHandle);
  UserData::On_UnlockGame().Add(this, &BoxGame_Level10::OnUnlockGameHandle);
}

void BoxGame_Level10::OnDeactivateHandle() {
  BaseMiniGame::OnDeactivateHandle();
  // Pairs with `OnShowedHandle`: a subscription left behind would make one swipe count twice after
  // the next opening.
  Gestures::On_FingerSwipe().RemoveAll(this);
  UserData::On_UnlockGame().RemoveAll(this);
}

void BoxGame_Level10::OnUnlockHandle() {
  // The game closes from the callback, so the player sees the animation to its end.
  skAnimCtl->PlayAnimation(unlockAnim_install, false, {this, &BoxGame_Level10::UnlockAnimFinish});
}

void BoxGame_Level10::OnReplayHandle() {
  Restart();
  JokeDownBtn(restart);
}

void BoxGame_Level10::OnMoveDirectionHandle(ZubDirection h, ZubDirection v) {
  Move(StickDirection(h, v));
}

void BoxGame_Level10::OnUnlockGameHandle(GameId id) {
  // The event carries the id of whichever game was unlocked, so others are filtered out.
  if (id == gearUseId || id == dotList->unlockGameId) UpdateAnimState(true);
}

void BoxGame_Level10::OnFingerSwipeHandle(int, Vec2, SwipeDirection direction, float) {
  Move(SwipeToDirection(direction));
}

}  // namespace game
