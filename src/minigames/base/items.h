// Bases for the pieces of puzzles.
#pragma once

#include "shell/base/base_object.h"

namespace game {

class ButtonEffect;
class ZubNavigationItem;

// A piece whose control can be switched off.
class BaseLevelItem : public BaseObject {
 public:
  static void Describe(Type<BaseLevelItem>& type);

  bool ControlEnable() const { return controlEnable; }
  void SetControlEnable(bool enable);

 protected:
  virtual void ControlStateChanged() {}

  bool controlEnable = true;
};

// A piece with a navigation item and a pressed look.
class BaseGameItem : public BaseLevelItem {
 public:
  static void Describe(Type<BaseGameItem>& type);

  void BindButtonEffect(Ref<ButtonEffect> effect);
  void PressDown();
  void PressUp();
  void HoverThis();
  void UpdateHover() { OnHoverChangedHandle(); }
  bool IsHover() const;

  Ref<ZubNavigationItem> navItem;

 protected:
  virtual void OnHoverChangedHandle() {}
  virtual void OnPressDownHandle() {}
  virtual void OnPressUpHandle() {}

  void OnStart() override;
  void OnActivateHandle() override;
  void OnTeardownHandle() override;

 private:
  Ref<ButtonEffect> _buttonEffect;
};

}  // namespace game
