/*
 * Ties a bag cell to its navigation item and to the drag item that carries its prop into the room.
 * Hover changes set the cell's mark and go out through selectHandle. For a drag, OnClone links the
 * clone with the cell's own item; the clone's start and end travel back through that item to the
 * cell, which hides or shows itself before calling its handlers. The drop itself is settled on the
 * clone, against what its shape hits.
 */
#include "gameplay/bag/bag_items.h"

#include "data/tables/config_manager.h"
#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "gameplay/props/prop_area.h"
#include "input_ui/navigation.h"
#include "shell/screens/covering_popup.h"
#include "shell/zub.h"

namespace game {

void BagPropItem::Describe(Type<BagPropItem>& type) {
  type.Extends<BaseObject>()
      .Field("iconText", &BagPropItem::iconText)
      .Field("keyNav", &BagPropItem::keyNav)
      .Field("keyNavColl", &BagPropItem::keyNavColl)
      .Field("dragItem", &BagPropItem::dragItem)
      .Field("selectIcon", &BagPropItem::selectIcon)
      .Field("springPosition", &BagPropItem::springPosition)
      .Method("OnClickItem", &BagPropItem::OnClickItem)
      .Method("HoverThis", &BagPropItem::HoverThis);
}

void BagPropItem::OnActivateHandle() {
  keyNav->OnNavigationChanged.Add(this, &BagPropItem::OnNavigationChanged);
}

void BagPropItem::OnDeactivateHandle() {
  // Pairs with the Add on activation; without it, a cell switched off and on again would be
  // subscribed twice.
  if (keyNav) keyNav->OnNavigationChanged.RemoveAll(this);
}

void BagPropItem::OnNavigationChanged() {
  if (keyNav->IsHover()) return OnSeletedItem();
  OnUnSelected();
}

void BagPropItem::OnSeletedItem() {
  Select(true);
  selectHandle(this);
}

void BagPropItem::HoverThis() { ZubNavigationControl::SetHover(keyNav); }

void BagPropItem::ChangeProp(game::PropId id, Ref<Object> dragParent) {
  Show(true);
  // The drag item needs its own copy of the id, since OnClone reads it from there. dragParent must
  // likewise be set before a drag begins, because the clone is hung under it.
  propId = dragItem->propId = id;
  dragItem->Owner().SetName(EnumName(id));  // For play scripts to find it by.
  dragItem->owner = this;
  dragItem->dragParent = dragParent;
  iconText->SetPicture(ConfigManager::GetPropIcon(id));
  iconText->UsePixelSize();
  // A navigation item that is switched off loses the hover without saying so.
  Select(keyNav->IsHover());
}

void BagPropItem::Show(bool show) {
  isShow = show;
  Owner().SetActive(show);
}

void BagPropItem::Close() {
  // The handlers go together with the prop. ChangeProp does not restore them, so whoever refills a
  // closed cell has to assign them again.
  selectHandle = clickHandle = dragStartHandle = dragEndHandle = {};
  propId = game::PropId::PROP_NONE;
  Show(false);
}

void BagPropItem::SetKeyNav(Ref<BagPropItem> left, Ref<BagPropItem> right) {
  // Sets this cell's side of the link; the neighbours need calls of their own. A null neighbour
  // clears the link, as at the ends of a row.
  keyNav->left = left ? left->keyNav : nullptr;
  keyNav->right = right ? right->keyNav : nullptr;
}

void BagPropItem::SetKeyNavEnable(bool enable) {
  keyNav->SetEnabled(enable);
  keyNavColl->SetEnabled(enable);
  if (!enable) OnUnSelected();
}

void BagPropItem::StartDrag() { dragItem->FakeStartDrag(); }

void BagPropItem::StopDrag() { dragItem->FakeStopDrag(); }

void BagPropItem::DragMove(Vec2 target) { dragItem->DragMoveTo(target); }

Vec2 BagPropItem::CurrentDragPos() const { return dragItem->CurrentDragPos(); }

void BagPropItem::DragStart() {
  isDraging = true;
  // The flag is set and the cell hidden before the handler runs, so the handler already sees the
  // cell as dragging and not shown.
  Show(false);
  dragStartHandle(this);
}

void BagPropItem::DragEnd() {
  isDraging = false;
  // The drop may have left this cell without a prop.
  Show(propId != game::PropId::PROP_NONE);
  dragEndHandle(this);
}

void BagDropItem::Describe(Type<BagDropItem>& type) {
  type.Extends<DragItem>()
      .Field("itemChild", &BagDropItem::itemChild)
      .Field("checkParam", &BagDropItem::checkParam)
      .Field("itemBG", &BagDropItem::itemBG)
      .Field("iconTarget", &BagDropItem::iconTarget)
      .Field("m_vOffset", &BagDropItem::m_vOffset);
}

void BagDropItem::OnClone(Ref<Object> source) {
  ownerDragItem = source->Get<BagDropItem>();
  ownerDragItem->cloneDragItem = this;
  Owner().SetParent(ownerDragItem->dragParent);
  // A copy, so the drop uses the prop held when the clone was made, even if the cell is given
  // another one meanwhile.
  propId = ownerDragItem->propId;
}

void BagDropItem::OnDragDropStart() {
  DragItem::OnDragDropStart();
  iconTarget->SetLocalScale({1, 1, 1});
  itemBG->SetActive(false);
  ownerDragItem->PropDragStart();
}

void BagDropItem::OnDragDropRelease(Ref<Object> surface) {
  DragItem::OnDragDropRelease(surface);
  if (propId == PropId::PROP_NONE) return;
  // An open popup covers the room: what lies behind it cannot be reached.
  Ref<PropArea> area;
  // The first hit within reach decides, whether or not it has a PropArea. With hits of a covered
  // object, a plain one and an area, the first is skipped, the second leaves `area` null, and the
  // third is not asked.
  for (const Ref<Object>& hit : checkParam.CheckHitList(checkParam.checkType)) {
    if (!CoveringPopUp::Reaches(*hit)) continue;
    area = hit->Get<PropArea>();
    break;
  }
  // Finding no area and being refused by one end in the same signal. A clone without a prop has
  // returned above and stays silent.
  if (!area || !area->TryToUseItem(propId)) Zub::PlayDoInvaildAction();
}

void BagDropItem::OnDragDropEnd() {
  DragItem::OnDragDropEnd();
  if (ownerDragItem) ownerDragItem->PropDragEnd();
}

void BagDropItem::PropDragStart() {
  itemChild->SetActive(false);
  owner->DragStart();
}

void BagDropItem::PropDragEnd() {
  itemChild->SetActive(true);
  owner->DragEnd();
}

void BagDropItem::FakeStopDrag() {
  // Stopping without a clone does nothing. CurrentDragPos and DragMoveTo have no such check and
  // need a clone to exist.
  if (cloneDragItem) cloneDragItem->StopDragging();
}

Vec2 BagDropItem::CurrentDragPos() const { return cloneDragItem->Owner().LocalPosition().xy(); }

void BagDropItem::DragMoveTo(Vec2 target) {
  // Covers a share of the remaining way on each call. With a delta of 0.01 the share is 0.4, so a
  // target 100 away is approached to 40, then 64. From a delta of 0.025 up the share is clamped to
  // 1 and the clone lands on the target without overshooting.
  cloneDragItem->Owner().SetLocalPosition(
      Lerp(CurrentDragPos(), target, Clamp01(Time::Delta() * 40)));
}

}  // namespace game
