// A piece that is a button: the cursor gives it its hover look, and confirm presses it.
#pragma once

#include "input_ui/widgets/hover_item.h"

namespace game {

class BaseZubUIButton;

class HoverButton : public HoverItem {
 public:
  static void Describe(Type<HoverButton>& type);

  void OnHover(bool isOver) override;
  void ChangeHover(bool hovered) override;
  // Presses the button and runs its click list.
  virtual void OnConfirm();
  // Looks pressed for a moment.
  void FakeDown();

  // A cover shows an image of its own instead of a button's look.
  bool isBatteryCover = false;
  Ref<Object> m_gidHoverImage;

 protected:
  void OnCreate() override;
  void ShowLook(bool hovered);

  Ref<BaseZubUIButton> m_UiButton;  // Unless one is given, that of its own object, if any.

 private:
  bool ShowsImage() const { return isBatteryCover && m_gidHoverImage; }
  Routine FakePress();

  RoutineHandle fakePress_;
};

// Makes a button the current one for a scope. One left current would make all buttons drop clicks.
class AsCurrentButton {
 public:
  explicit AsCurrentButton(Ref<BaseZubUIButton> button);
  AsCurrentButton(const AsCurrentButton&) = delete;
  ~AsCurrentButton();

 private:
  Ref<BaseZubUIButton> before_;
};

}  // namespace game
