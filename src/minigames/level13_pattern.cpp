/*
 * Compares the tiles' open states with a stored pattern when LatticeItemChanged arrives, and
 * unlocks on a full match.
 */
#include "minigames/level13_pattern.h"

namespace game {

void MapItem_Level13::Describe(Type<MapItem_Level13>& type) {
  type.Extends<LatticeItem_Level7>().Method("OnClickHandle", &MapItem_Level13::OnClickHandle);
}

void BoxGame_Leve13::Describe(Type<BoxGame_Leve13>& type) {
  type.Extends<BaseMiniGame>()
      .Field("items", &BoxGame_Leve13::items)
      .Field("openStates", &BoxGame_Leve13::openStates)
      .Method("LatticeItemChanged", &BoxGame_Leve13::LatticeItemChanged);
}

void BoxGame_Leve13::LatticeItemChanged() {
  // The pattern sets the length: fewer tiles than entries make at() throw unless an earlier tile
  // differs, and an empty pattern unlocks at the first event.
  for (size_t i = 0; i < openStates.size(); ++i) {
    if (items.at(i)->isOpen != openStates[i]) return;
  }
  UnLock();
}

void BoxGame_Leve13::OnReplayHandle() {
  for (const Ref<MapItem_Level13>& item : items) {
    item->isOpen = false;
    item->UpdateStateByTween();
  }
}

void BoxGame_Leve13::OnConfirmHandle() {
  if (!IsUnlock()) HoverItem::SendToHovered("OnClickHandle");
}

}  // namespace game
