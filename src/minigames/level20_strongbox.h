// Room 20's strongbox: a lock of dials with a record inside.
#pragma once

#include <optional>
#include <vector>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "minigames/level12_dials.h"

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

}  // namespace game
