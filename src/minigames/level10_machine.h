// Room 10's door-winding machine: solved once its grid is finished and its gear is in, in either
// order.
#pragma once

#include <optional>

#include "engine/input/gestures.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "minigames/base/base_mini_game.h"

namespace game {

class BoxItem_Level10;
class ZubUIButton;

class BoxGame_Level10 : public BaseMiniGame {
 public:
  static void Describe(Type<BoxGame_Level10>& type);

  // Both are refused once the grid is finished.
  void Move(ZubDirection dir);
  void Restart();
  void CheckItemType();
  void UnlockGame();
  bool IsGameFinish() const;

  void UpdateAnimState(bool justUnlock);
  void UpdateNormalAnim();
  void UnlockAnimFinish() { CloseByUnlock(); }

  Ref<ZubUIButton> restart;
  Ref<BoxItem_Level10> dotList;
  Ref<Skeleton> skAnim;
  AnimationName installAnim, installedNormal, unlockAnim_Noinstall, unlockAnim_install;
  GameId gearUseId{};

 protected:
  void OnShowingHandle() override;
  void OnShowedHandle() override;
  void OnDeactivateHandle() override;
  void OnUnlockHandle() override;
  void OnReplayHandle() override;
  void OnMoveDirectionHandle(ZubDirection h, ZubDirection v) override;

 private:
  bool HasGear() const;
  void OnUnlockGameHandle(GameId id);
  void OnFingerSwipeHandle(int finger, Vec2 start, SwipeDirection direction, float velocity);

  std::optional<SKAnimCtl> skAnimCtl;
};

}  // namespace game
