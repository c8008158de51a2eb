// Room 7's door: tiles that flip their neighbours with them.
#pragma once

#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class TweenRotation;
}

namespace game {

class PlayUITweens;

class LatticeItem_Level7 : public HoverItem {
 public:
  static void Describe(Type<LatticeItem_Level7>& type);

  void OnClick() override;
  void OnConfirm() { OnClick(); }
  // This tile only.
  void Flip();
  void UpdateState() { show->SetActive(isOpen); }
  // A closing tile keeps its open look until the motion ends.
  void UpdateStateByTween();
  // For the end of the motion.
  void PlayFinish();
  void SendEvent() { Owner().SendUp("LatticeItemChanged"); }

  std::vector<Ref<LatticeItem_Level7>> bindItem;  // Flipped with it, but not it with them.
  Ref<Object> show;
  bool isOpen = false;
  Ref<PlayUITweens> playTween;  // Forward opens.

 protected:
  void OnStart() override;
};

// Solved when every tile is open.
class DoorGame_Level7 : public BaseMiniGame {
 public:
  static void Describe(Type<DoorGame_Level7>& type);

  void LatticeItemChanged();

  std::vector<Ref<LatticeItem_Level7>> items;
  std::vector<bool> openStates;  // What a replay goes back to.
  Ref<TweenRotation> replayTween;

 protected:
  void OnReplayHandle() override;
  void OnConfirmHandle() override;
};

}  // namespace game
