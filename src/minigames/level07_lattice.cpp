/*
 * Tiles switch between open and closed, and the door unlocks once all of them are open. A click
 * flips the tile and those bound to it, and each plays its tween. The end of a tween comes back
 * through `PlayFinish`, which sends the event that makes the door look at its tiles again.
 */
#include "minigames/level07_lattice.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "sound/audio_ctrl.h"

namespace game {

void LatticeItem_Level7::Describe(Type<LatticeItem_Level7>& type) {
  type.Extends<HoverItem>()
      .Field("bindItem", &LatticeItem_Level7::bindItem)
      .Field("show", &LatticeItem_Level7::show)
      .Field("isOpen", &LatticeItem_Level7::isOpen)
      .Field("playTween", &LatticeItem_Level7::playTween)
      .Method("OnConfirm", &LatticeItem_Level7::OnConfirm)
      .Method("Flip", &LatticeItem_Level7::Flip)
      .Method("PlayFinish", &LatticeItem_Level7::PlayFinish);
}

void LatticeItem_Level7::OnStart() {
  HoverItem::OnStart();
  UpdateState();
}

void LatticeItem_Level7::OnClick() {
  Flip();
  // Calls `Flip` and not `OnClick`, so a bound tile doesn't flip its own bound tiles: two tiles
  // bound to each other turn once each.
  for (const Ref<LatticeItem_Level7>& bound : bindItem) bound->Flip();
}

void LatticeItem_Level7::Flip() {
  isOpen = !isOpen;
  UpdateStateByTween();
}

void LatticeItem_Level7::UpdateStateByTween() {
  if (isOpen) UpdateState();
  playTween->PlayTweens(isOpen);
}

void LatticeItem_Level7::PlayFinish() {
  // Hides `show` on a tile that has closed; an opened one already has it on.
  UpdateState();
  SendEvent();
}

void DoorGame_Level7::Describe(Type<DoorGame_Level7>& type) {
  type.Extends<BaseMiniGame>()
      .Field("items", &DoorGame_Level7::items)
      .Field("openStates", &DoorGame_Level7::openStates)
      .Field("replayTween", &DoorGame_Level7::replayTween)
      .Method("LatticeItemChanged", &DoorGame_Level7::LatticeItemChanged);
}

void DoorGame_Level7::LatticeItemChanged() {
  // `isOpen` changes at the click, so a tile still in motion counts by the state it is moving to.
  if (std::all_of(items.begin(), items.end(), [](const auto& item) { return item->isOpen; })) {
    UnLock();
  }
}

void DoorGame_Level7::OnReplayHandle() {
  if (replayTween) replayTween->Replay(true);
  for (size_t i = 0; i < items.size(); ++i) {
    // Set directly, without `Flip`, so no bound tile changes. `openStates` needs an entry for each
    // tile, as `at` throws past its end.
    items[i]->isOpen = openStates.at(i);
    items[i]->UpdateStateByTween();
  }
}

void DoorGame_Level7::OnConfirmHandle() {
  AudioCtrl::PlaySound("Module_Click");
  HoverItem::SendToHovered("OnConfirm");
}

}  // namespace game
