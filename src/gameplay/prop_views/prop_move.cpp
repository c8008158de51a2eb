/*
 * Turns the release of a dragged list cell into the use of its prop, and animates grid cells while
 * they are hovered. PropMove takes the prop from its PropItem and offers it to the surface it was
 * dropped on. A PropUse accepts just its own prop, turns its trigger on, deletes the prop from
 * UserData and hides an object. PropMoveNew copies its prop and icon from the PropItemNew on the
 * same object.
 */
#include "gameplay/prop_views/prop_move.h"

#include "data/player/user_data.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "gameplay/props/prop_area.h"
#include "gameplay/triggers/scene_triggers.h"
#include "input_ui/tweens/play_ui_tweens.h"

namespace game {

void PropUse::Describe(Type<PropUse>& type) {
  type.Extends<BaseObject>()
      .Field("propID", &PropUse::propID)
      .Field("playTrigger", &PropUse::playTrigger)
      .Field("propUse", &PropUse::propUse);
}

void PropUse::TryUseProp(PropId offered) {
  // Any other prop leaves the trigger, the player's props and the object as they were.
  if (offered != propID) return;
  playTrigger->TurnOn();
  UserData::DeleteProp(propID);
  propUse->SetActive(false);
}

void PropUse::OnTriggerEnter(Collider& other) {
  if (other.Owner().Tag() != "Hero") return;
  isBoyInArea = true;
  Log::Info("进入范围");
}

void PropUse::OnTriggerExit(Collider& other) {
  if (other.Owner().Tag() != "Hero") return;
  isBoyInArea = false;
  Log::Info("离开范围");
}

void PropMove::Describe(Type<PropMove>& type) {
  type.Extends<DragItem>()
      .Field("propItem", &PropMove::propItem)
      .Field("propID", &PropMove::propID)
      .Field("cloneParent", &PropMove::cloneParent);
}

void PropMove::WhenEnabled() {
  DragItem::WhenEnabled();
  if (!propItem) return;
  texture = propItem->texture;
  Log::Info("{}", texture->Owner().Path());
}

void PropMove::OnClone(Ref<Object> source) {
  DragItem::OnClone(source);
  // The clone points to the same cell as its source, so its release finds the right prop. The
  // source must carry a PropMove.
  propItem = source->Get<PropMove>()->propItem;
}

void PropMove::OnDragDropRelease(Ref<Object> surface) {
  DragItem::OnDragDropRelease(surface);
  // Read at release, because the view may give a pooled cell another prop when its list changes.
  // Without a cell, the propID already set is used.
  if (propItem) propID = propItem->propId;
  if (!surface) return;
  // A surface that has both components is treated as a PropArea, and its PropUse is not asked.
  if (const Ref<PropArea> area = surface->Get<PropArea>()) {
    area->TryToUseItem(propID);
  } else if (const Ref<PropUse> use = surface->Get<PropUse>()) {
    use->TryUseProp(propID);
  }
}

void PropMoveNew::Describe(Type<PropMoveNew>& type) {
  type.Extends<ZubUIInput>()
      .Field("layerMask", &PropMoveNew::layerMask)
      .Field("windowName", &PropMoveNew::windowName)
      .Field("propArea", &PropMoveNew::propArea)
      .Field("propUse", &PropMoveNew::propUse)
      .Field("playUITween", &PropMoveNew::playUITween);
}

void PropMoveNew::OnActivateHandle() {
  ZubUIInput::OnActivateHandle();
  GetPropIcon();
}

void PropMoveNew::GetPropIcon() {
  const Ref<PropItemNew> cell = Get<PropItemNew>();
  // UpdatePropList sets the cell's propId before showing it, so a reused cell already holds its
  // new prop when it is activated.
  propID = cell->propId;
  icon = cell->icon;
}

void PropMoveNew::OnHover(bool isOver) {
  ZubUIInput::OnHover(isOver);
  isOver ? playUITween->PlayForward() : playUITween->PlayReverse();
}

void PropMoveNew::ChangeIcon(bool isSelect, Ref<Graphic> target, PropId prop) {
  ShowListIcon(*target, prop, isSelect);
}

}  // namespace game
