// Room 2: five stepped sliders, each to be set to its own step.
#pragma once

#include <vector>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace game {

class ZubUISlider;

class PanelItem_Level2 : public HoverItem {
 public:
  static void Describe(Type<PanelItem_Level2>& type);

  // Leaving keeps the hover here, too.
  void OnHover(bool isOver) override { game::HoverItem::OnHover(true); }
  void OnHoverThumb(Ref<Object> thumb, bool isOver) { OnHover(isOver); }
  void OnAxisPressHandle(bool left, bool right, bool up, bool down);
  void Finished() { SendEvent(); }
  void SendEvent() { Owner().SendUp("LatticeItemChanged"); }
  void UpdateStates();
  void HoverItem(bool hover);
  void ChangeHover(bool hovered) override { HoverItem(hovered); }

  Ref<Object> ring, bg;  // Shown while it is hovered.
  Ref<ZubUISlider> slider;
  int currentvalue = 0;  // The step that a replay puts it back on.

 protected:
  void OnActivateHandle() override;
};

class PanelGame_Level2 : public BaseMiniGame {
 public:
  static void Describe(Type<PanelGame_Level2>& type);

  void LatticeItemChanged();

  std::vector<Ref<PanelItem_Level2>> panels;
  std::vector<int> answers;

 protected:
  void OnReplayHandle() override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
};

}  // namespace game
