// Room 18: boxes that each toggle by themselves, to be set to a pattern.
#pragma once

#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/base/instance_list.h"

namespace game {

class PlayUITweens;

class Item_Level18 : public HoverItem {
 public:
  static void Describe(Type<Item_Level18>& type);

  void OnClick() override { ChangeSelect(!isSelected, true); }
  void OnClickHandle() { OnClick(); }
  // Without the tween nothing is reported.
  void ChangeSelect(bool selected, bool useTween);
  // For the end of the animation.
  void TweenFinish() { SendEvent(); }
  void SendEvent() { Owner().SendUp("DotItemChanged"); }
  bool IsSelected() const { return isSelected; }

  Ref<PlayUITweens> playTweens;  // Forward selects.
  bool isSelected = false;
};

class BoxGame_Level18 : public BaseMiniGame {
 public:
  static void Describe(Type<BoxGame_Level18>& type);

  void InitState(bool useTween);
  void DotItemChanged();

  std::vector<Ref<Item_Level18>> boxItems;
  std::vector<bool> initStates, answers;

 protected:
  void OnCreate() override;
  void OnReplayHandle() override { InitState(true); }
  void OnConfirmHandle() override;
};

ENGINE_ENUM(ItemType_Level18, none = -1, empty, answer);

// A plain grid whose cells can be annotated with a type.
class BoxItem_Level18 : public InstanceList {
 public:
  static void Describe(Type<BoxItem_Level18>& type);

  std::vector<ItemType_Level18> types;
  int index = 0;
  std::vector<std::vector<Ref<Item_Level18>>> dots;
  std::vector<std::vector<ItemType_Level18>> itemTypes;
};

}  // namespace game
