// Single pictures of a pad's buttons, which follow the pad in use.
#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "shell/base/base_object.h"
#include "shell/base/focus_manager.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

// In the interface. It shows nothing without a pad, and never on a mobile platform.
class KeyPadUIIcon : public BaseObject {
 public:
  static void Describe(Type<KeyPadUIIcon>& type);

  void UpdateData() { UpdateIcon(); }
  void UpdateIcon();

  Ref<Graphic> iconRender;
  ButtonType buttonType = ButtonType::none;
  Pivot iconPivot = Pivot::Center;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

// Has a `KeyPadUIIcon` made under its object when it starts.
class ShowKeyPadIcon : public BaseObject {
 public:
  static void Describe(Type<ShowKeyPadIcon>& type);

  ButtonType buttonType = ButtonType::none;
  Pivot iconPivot = Pivot::Center;

 protected:
  void OnStart() override;
};

// Redraws itself when it is enabled and whenever a pad comes, goes or takes over.
class DeviceIcon : public BaseObject {
 public:
  static void Describe(Type<DeviceIcon>& type);

  virtual void UpdateIcon() = 0;

  ButtonType buttonType = ButtonType::none;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

// In the world.
class GamepadIcon : public DeviceIcon {
 public:
  static void Describe(Type<GamepadIcon>& type);

  void UpdateIcon() override;
  void Show(ButtonType type);
  void Close() { Owner().SetActive(false); }
  void UpdateLayer(SortingLayer sortingLayer, int sortingOrder);

  Ref<Sprite> spRender;
  std::vector<Picture> icons;  // In the order of `Config::KeyIcons`.
  Picture unknownIcon;
};

// The control's name in angle brackets.
class UIControllerIcon : public DeviceIcon {
 public:
  static void Describe(Type<UIControllerIcon>& type);

  void UpdateIcon() override;

  Ref<Label> iconLabel;
};

}  // namespace game
