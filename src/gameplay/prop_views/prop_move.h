// Dragging and hovering the cells of the prop views, and a simple place to drop one on.
#pragma once

#include "engine/physics/body.h"
#include "engine/ui/drag_item.h"
#include "gameplay/prop_views/prop_cells.h"
#include "input_ui/widgets/zub_ui_input.h"
#include "shell/screens/screen_name.h"

namespace game {

class PlayTriggers;
class PlayUITweens;
class PropArea;

// Takes one particular prop, wherever the hero stands.
class PropUse : public BaseObject, public ContactHandler {
 public:
  static void Describe(Type<PropUse>& type);

  void TryUseProp(PropId offered);
  bool IsBoyInArea() const { return isBoyInArea; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  PropId propID = PropId::PROP_NONE;
  Ref<PlayTriggers> playTrigger;
  Ref<Object> propUse;  // Hidden after use.

 private:
  bool isBoyInArea = false;
};

// Drags a list cell's prop onto a prop area or a use point.
class PropMove : public DragItem {
 public:
  static void Describe(Type<PropMove>& type);

  Ref<PropItem> propItem;
  PropId propID = PropId::PROP_NONE;
  Ref<Object> cloneParent;
  Ref<Graphic> texture;

 protected:
  void WhenEnabled() override;
  void OnClone(Ref<Object> source) override;
  void OnDragDropRelease(Ref<Object> surface) override;
};

// Animates a grid cell while it is hovered.
class PropMoveNew : public ZubUIInput {
 public:
  static void Describe(Type<PropMoveNew>& type);

  void GetPropIcon();
  void OnHover(bool isOver) override;
  void ChangeIcon(bool isSelect, Ref<Graphic> target, PropId prop);

  LayerMask layerMask;
  ScreenName windowName{};
  Ref<PropArea> propArea;
  Ref<PropUse> propUse;
  Ref<PlayUITweens> playUITween;
  PropId propID = PropId::PROP_NONE;
  Ref<Graphic> icon;

 protected:
  void OnActivateHandle() override;
};

}  // namespace game
