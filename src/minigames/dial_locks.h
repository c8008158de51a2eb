// Two locks of dials with rules of their own: room 20's strongbox and room 22's sluice.
#pragma once

#include <optional>
#include <vector>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "minigames/dials.h"

namespace game {

class NumberItem_Level20 : public NumberItem_Level12 {};

// Stays open when solved, so that the record can be taken in the same view.
class NumberGame_Level20 : public DialGame {
 public:
  static void Describe(Type<NumberGame_Level20>& type);

  void PickProp();
  void UpdateState();
  void UpdateAnim(bool firstTime);
  void UpdateNormal();

  std::vector<Ref<Object>> numbers;  // Hidden once it is solved.
  Ref<Object> pickTarget;
  Ref<Prop> recordProp;
  GameId recordGetGameId = GameId::GAME_NONE;
  Ref<Skeleton> skAnim;
  AnimationName openAnim, openedAnim_hasProp, openedAnim_noProp, closedAnim;

 protected:
  void OnShowingHandle() override;
  void OnUnlockHandle() override;
  void OnConfirmHandle() override;

 private:
  bool HoldsRecord() const;

  std::optional<SKAnimCtl> skAnimCtl;
};

class NumberItem_Level22 : public NumberItem_Level12 {};

// Takes two codes, each with its own flag, and is itself never solved. A code lists the numbers of
// faces, with -1 for a dial's last one; `indexs` is the water's.
class NumberGame_Level22 : public DialGame {
 public:
  static void Describe(Type<NumberGame_Level22>& type);

  bool CheckRight(const std::vector<int>& answers) const { return Shows(answers, 1); }
  void CheckUnlockDoor() { CheckCode(doorAnswer, doorGameID); }
  void CheckUnlockWater() { CheckCode(indexs, waterGame); }

  std::vector<int> doorAnswer;
  GameId doorGameID = GameId::GAME_NONE, waterGame = GameId::GAME_NONE;

 protected:
  void OnLatticeItemChanged() override;

 private:
  void CheckCode(const std::vector<int>& code, GameId flag);
};

class DoorGame_Level22 : public NumberGame_Level12 {};

}  // namespace game
