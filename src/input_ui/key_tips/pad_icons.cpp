/*
 * Keeps single button pictures in step with the pad in use. `KeyPadUIIcon` redraws on the device
 * notice of `Zub` and takes its picture from `KeyTipUI`; `ShowKeyPadIcon` has one created and
 * passes its settings on. `DeviceIcon` listens to the pad notices of `Input` instead and leaves
 * the drawing to its subclasses, which ask `Config` what to show.
 */
#include "input_ui/key_tips/pad_icons.h"

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "gameplay/level/object_control.h"
#include "input_ui/config.h"
#include "input_ui/key_tips/key_tip_ui.h"
#include "shell/zub.h"

namespace game {
namespace {

// One list for both adding and removing, so the two loops cannot drift apart. It holds addresses,
// so that handlers go into the notices themselves and not into copies.
auto PadNotices() {
  return std::array{&Input::On_ActivePadChanged(), &Input::On_PadAttached(),
                    &Input::On_PadDetached()};
}

}  // namespace

void KeyPadUIIcon::Describe(Type<KeyPadUIIcon>& type) {
  type.Extends<BaseObject>()
      .Field("iconRender", &KeyPadUIIcon::iconRender)
      .Field("buttonType", &KeyPadUIIcon::buttonType)
      .Field("iconPivot", &KeyPadUIIcon::iconPivot);
}

void KeyPadUIIcon::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  Zub::On_DeviceChangedHandle().Add(this, &KeyPadUIIcon::UpdateIcon);
  UpdateIcon();
}

void KeyPadUIIcon::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  Zub::On_DeviceChangedHandle().RemoveAll(this);
}

void KeyPadUIIcon::UpdateIcon() {
  // This switches the object off, and nothing in this class switches it on again.
  if (!Config::AllowShowKeyTip()) return Owner().SetActive(false);
  const KeyIconData* data = KeyTipUI::GetTipData(buttonType);
  // Without a picture the old one is cleared, so that no button of a pad that has gone stays
  // visible.
  iconRender->picture = data ? data->icon : nullptr;
  if (!data) return;
  iconRender->pivot = iconPivot;
  // With the local position at zero, the pivot alone decides how the picture lies around its
  // parent's origin.
  iconRender->Owner().SetLocalPosition({});
  iconRender->UsePixelSize();
}

void ShowKeyPadIcon::Describe(Type<ShowKeyPadIcon>& type) {
  type.Extends<BaseObject>()
      .Field("buttonType", &ShowKeyPadIcon::buttonType)
      .Field("iconPivot", &ShowKeyPadIcon::iconPivot);
}

void ShowKeyPadIcon::OnStart() {
  BaseObject::OnStart();
  const Ref<KeyPadUIIcon> icon = ObjectControl::CreateKeyPadUIIcon(&Owner());
  if (!icon) return;
  icon->buttonType = buttonType;
  icon->iconPivot = iconPivot;
  // The icon may have drawn itself on activation, before its button and pivot were set, so it must
  // draw again.
  icon->UpdateData();
}

void DeviceIcon::Describe(Type<DeviceIcon>& type) {
  type.Extends<BaseObject>().Field("buttonType", &DeviceIcon::buttonType);
}

void DeviceIcon::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  // The pad in the notice is ignored; `UpdateIcon` asks `Config` afresh each time.
  for (auto* notice : PadNotices()) notice->Add(this, [this](const Gamepad*) { UpdateIcon(); });
  UpdateIcon();
}

void DeviceIcon::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  for (auto* notice : PadNotices()) notice->RemoveAll(this);
}

void GamepadIcon::Describe(Type<GamepadIcon>& type) {
  type.Extends<DeviceIcon>()
      .Field("spRender", &GamepadIcon::spRender)
      .Field("icons", &GamepadIcon::icons)
      .Field("unknownIcon", &GamepadIcon::unknownIcon);
}

void GamepadIcon::UpdateIcon() {
  const int index = Config::GetControlIconIndex(buttonType);
  // An index outside the list, such as -1, or 5 with three icons, shows `unknownIcon`.
  spRender->picture = index >= 0 && index < std::ssize(icons) ? icons[index] : unknownIcon;
}

void GamepadIcon::Show(ButtonType type) {
  buttonType = type;
  Owner().SetActive(true);
  UpdateIcon();  // It may have been active already.
}

void GamepadIcon::UpdateLayer(SortingLayer sortingLayer, int sortingOrder) {
  spRender->sortingLayer = sortingLayer;
  spRender->order = sortingOrder;
}

void UIControllerIcon::Describe(Type<UIControllerIcon>& type) {
  type.Extends<DeviceIcon>().Field("iconLabel", &UIControllerIcon::iconLabel);
}

void UIControllerIcon::UpdateIcon() {
  iconLabel->text = "<" + Config::GetControlIcon(buttonType) + ">";
}

}  // namespace game
