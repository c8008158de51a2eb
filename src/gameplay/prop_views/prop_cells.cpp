/*
 * Draws the cells in which the prop views show held props and links them for key navigation. The
 * owning view fills in propId and the neighbour fields first; UpdateProperty then sets the
 * picture, and UpdateNavigation copies the links to the KeyNavigation component. A cell that is no
 * longer needed is hidden and marked, so that its view can use it again.
 */
#include "gameplay/prop_views/prop_cells.h"

#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "engine/ui/key_navigation.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace game {

void ShowListIcon(Graphic& graphic, PropId propId, bool selected) {
  const Picture listed =
      selected ? ConfigManager::GetPropSelectIcon(propId) : ConfigManager::GetPropUIIcon(propId);
  // The fallback is the same for both states: a selected prop without a select icon gets the
  // general icon, not its plain list icon.
  graphic.SetPicture(listed ? listed : ConfigManager::GetPropIcon(propId));
  graphic.UsePixelSize();
}

void PropCell::Describe(Type<PropCell>& type) {
  type.Extends<BaseObject>()
      .Field("keyNavigation", &PropCell::keyNavigation)
      .Field("onUp", &PropCell::onUp)
      .Field("onDown", &PropCell::onDown)
      .Field("onLeft", &PropCell::onLeft)
      .Field("onRight", &PropCell::onRight)
      .Field("startsSelected", &PropCell::startsSelected)
      .Field("propId", &PropCell::propId);
}

void PropCell::DestroySelf() {
  // The mark tells a removed cell from one hidden by HideSelf alone, which ShowSelf(false) may
  // still bring back.
  isRemoved = true;
  HideSelf();
}

void PropCell::ShowSelf(bool strong) {
  if (isRemoved && !strong) return;
  isRemoved = false;
  Owner().SetActive(true);
}

void PropCell::UpdateNavigation() {
  keyNavigation->onUp = onUp;
  keyNavigation->onDown = onDown;
  keyNavigation->onLeft = onLeft;
  keyNavigation->onRight = onRight;
  keyNavigation->startsSelected = startsSelected;
  if (!startsSelected) return;
  // It takes the selection when it is enabled.
  keyNavigation->SetEnabled(false);
  keyNavigation->SetEnabled(true);
}

void PropItem::Describe(Type<PropItem>& type) {
  type.Extends<PropCell>()
      .Field("texture", &PropItem::texture)
      .Field("bgSprite", &PropItem::bgSprite)
      .Field("bgToggle", &PropItem::bgToggle)
      .Field("hasPick", &PropItem::hasPick)
      .Method("SelectedChange", &PropItem::SelectedChange);
}

void PropItem::UpdateProperty() {
  // An empty cell keeps its old picture and links.
  if (propId == PropId::PROP_NONE) return;
  // A cell starts with its plain picture; OnSelect changes it later.
  ChangeSelectSprite(false);
  UpdateNavigation();
}

void PropItem::ChangeSelectSprite(bool select) { ShowListIcon(*texture, propId, select); }

void PropItem::OnSelect(bool value) {
  if (value && centerOnChild) centerOnChild->CenterOn(&Owner());
  ChangeSelectSprite(value);
}

void PropItem::SelectedChange() {
  // Switched on, the toggle clears the old selection and then selects this prop; switched off, it
  // selects PROP_NONE.
  if (bgToggle->IsOn()) UserData::CleanSelectProp();
  UserData::SelectProp(bgToggle->IsOn() ? propId : PropId::PROP_NONE);
}

void PropItemNew::Describe(Type<PropItemNew>& type) {
  type.Extends<PropCell>().Field("icon", &PropItemNew::icon);
}

void PropItemNew::OnStart() {
  PropCell::OnStart();
  UpdateProperty();
}

void PropItemNew::OnActivateHandle() {
  PropCell::OnActivateHandle();
  gird = Owner().GetInParents<Grid>();
}

void PropItemNew::UpdateProperty() {
  // Grid cells show the general icon and have no separate picture for the selected state.
  icon->SetPicture(ConfigManager::GetPropIcon(propId));
  icon->UsePixelSize();
  UpdateNavigation();
}

}  // namespace game
