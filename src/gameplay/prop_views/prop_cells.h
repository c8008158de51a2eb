// The cells of the two views of held props.
#pragma once

#include "engine/ui/pointer.h"
#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace engine {
class Graphic;
class Grid;
class KeyNavigation;
class ScrollView;
class Toggle;
}  // namespace engine

namespace game {

// What the two kinds share: a place in a pool, and neighbours for the keys.
class PropCell : public BaseObject {
 public:
  static void Describe(Type<PropCell>& type);

  // Keeps the cell in its pool, hidden.
  void DestroySelf();
  void HideSelf() { Owner().SetActive(false); }
  // A removed cell comes back only when `strong`.
  void ShowSelf(bool strong);

  Ref<KeyNavigation> keyNavigation;
  Ref<Object> onUp, onDown, onLeft, onRight;
  bool startsSelected = false;
  bool isRemoved = false;
  PropId propId = PropId::PROP_NONE;

 protected:
  void UpdateNavigation();
};

// A cell of the one-column list.
class PropItem : public PropCell, public PointerHandler {
 public:
  static void Describe(Type<PropItem>& type);

  void UpdateProperty();
  void ChangeSelectSprite(bool select);
  void OnSelect(bool value) override;
  // For the toggle's change list.
  void SelectedChange();

  Ref<Graphic> texture, bgSprite;
  Ref<Toggle> bgToggle;
  Ref<ScrollView> centerOnChild;
  bool hasPick = false;  // Scene data only: nothing reads it.
};

// A cell of the grid.
class PropItemNew : public PropCell {
 public:
  static void Describe(Type<PropItemNew>& type);

  void UpdateProperty();

  Ref<Graphic> icon;
  Ref<Grid> gird;

 protected:
  void OnStart() override;
  void OnActivateHandle() override;
};

// Shows a prop's selected or plain list icon, or else the prop's own, at its pixel size.
void ShowListIcon(Graphic& graphic, PropId propId, bool selected);

}  // namespace game
