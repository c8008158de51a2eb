// A cell of the bag bar, and the part of it that is dragged into the room.
#pragma once

#include "engine/ui/drag_item.h"
#include "gameplay/bag/phy_check_param.h"
#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace engine {
class Collider;
class Graphic;
class SpringPosition;
}  // namespace engine

namespace game {

class BagDropItem;
class ZubNavigationItem;

class BagPropItem : public BaseObject {
 public:
  static void Describe(Type<BagPropItem>& type);

  void ChangeProp(game::PropId id, Ref<Object> dragParent);
  void Show(bool show);
  // Empties and hides the cell.
  void Close();
  void SetKeyNav(Ref<BagPropItem> left, Ref<BagPropItem> right);
  void SetKeyNavEnable(bool enable);

  void HoverThis();
  void Select(bool value) { selectIcon->SetActive(value); }
  void OnSeletedItem();
  void OnUnSelected() { Select(false); }
  void OnClickItem() { clickHandle(this); }

  // A drag steered by code. Stopping it drops the prop where it is.
  void StartDrag();
  void StopDrag();
  void UseAndStopDrag() { StopDrag(); }
  void DragMove(Vec2 target);
  Vec2 CurrentDragPos() const;
  // From the drag item, for drags of either kind.
  void DragStart();
  void DragEnd();

  bool IsShow() const { return isShow; }
  bool IsDraging() const { return isDraging; }
  game::PropId PropId() const { return propId; }

  Ref<Graphic> iconText;
  Ref<ZubNavigationItem> keyNav;
  Ref<Collider> keyNavColl;
  Ref<BagDropItem> dragItem;
  Ref<Object> selectIcon;
  Ref<SpringPosition> springPosition;  // Scene data only: nothing drives it.
  Callback<Ref<BagPropItem>> selectHandle, clickHandle, dragStartHandle, dragEndHandle;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void OnNavigationChanged();

  game::PropId propId{};
  bool isShow = false;
  bool isDraging = false;
};

// The cell's own item stays in the bar; its clone travels, and tests what it is dropped on.
class BagDropItem : public DragItem {
 public:
  static void Describe(Type<BagDropItem>& type);

  // These are for the cell's own item, and act on its clone.
  void FakeStartDrag() { StartDragging({0, m_vOffset}); }
  void FakeStopDrag();
  Vec2 CurrentDragPos() const;
  void DragMoveTo(Vec2 target);

  Ref<Object> itemChild;  // Hidden in the cell during the drag.
  PhyCheckParam checkParam;
  Ref<Object> itemBG;  // Hidden on the clone.
  Ref<Object> iconTarget;
  float m_vOffset = 180;
  PropId propId{};
  Ref<BagPropItem> owner;
  Ref<Object> dragParent;

 protected:
  void OnClone(Ref<Object> source) override;
  void OnDragDropStart() override;
  void OnDragDropRelease(Ref<Object> surface) override;
  void OnDragDropEnd() override;

 private:
  void PropDragStart();
  void PropDragEnd();

  Ref<BagDropItem> ownerDragItem, cloneDragItem;
};

}  // namespace game
