/*
 * Toggles boxes on click and unlocks the game once they all match the answers. A click flips the
 * box's flag at once and starts its tween; TweenFinish then reports to the game, which compares
 * every box.
 */
#include "minigames/level18_toggle_boxes.h"

#include "input_ui/tweens/play_ui_tweens.h"
#include "sound/audio_ctrl.h"

namespace game {

void Item_Level18::Describe(Type<Item_Level18>& type) {
  type.Extends<HoverItem>()
      .Field("playTweens", &Item_Level18::playTweens)
      .Field("isSelected", &Item_Level18::isSelected)
      .Method("OnClickHandle", &Item_Level18::OnClickHandle)
      .Method("TweenFinish", &Item_Level18::TweenFinish);
}

void Item_Level18::ChangeSelect(bool selected, bool useTween) {
  isSelected = selected;
  if (useTween) return playTweens->PlayTweens(selected);
  // Jumps straight to the final pose, which lets OnCreate lay out the boxes without an animation.
  selected ? playTweens->SetupToEnd() : playTweens->ResetTweens();
}

void BoxGame_Level18::Describe(Type<BoxGame_Level18>& type) {
  type.Extends<BaseMiniGame>()
      .Field("boxItems", &BoxGame_Level18::boxItems)
      .Field("initStates", &BoxGame_Level18::initStates)
      .Field("answers", &BoxGame_Level18::answers)
      .Method("DotItemChanged", &BoxGame_Level18::DotItemChanged);
}

void BoxGame_Level18::OnCreate() {
  BaseMiniGame::OnCreate();
  InitState(false);
}

void BoxGame_Level18::InitState(bool useTween) {
  for (size_t i = 0; i < boxItems.size(); ++i)
    boxItems[i]->ChangeSelect(initStates.at(i), useTween);
}

void BoxGame_Level18::DotItemChanged() {
  for (size_t i = 0; i < boxItems.size(); ++i) {
    // The flag changes at the click and not at the tween's end, so boxes that are still moving
    // already count with their new state. Answers must have an entry for each box, or at() throws.
    if (boxItems[i]->IsSelected() != answers.at(i)) return;
  }
  UnLock();
}

void BoxGame_Level18::OnConfirmHandle() {
  AudioCtrl::PlaySound("Module_Click");
  // The click sound plays even after the game is solved, but the boxes no longer react.
  if (!IsUnlock()) HoverItem::SendToHovered("OnClickHandle");
}

void BoxItem_Level18::Describe(Type<BoxItem_Level18>& type) {
  type.Extends<InstanceList>().Field("types", &BoxItem_Level18::types);
}

}  // namespace game
