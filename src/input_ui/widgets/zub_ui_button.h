// Buttons with four looks, made of sprites or of child objects.
#pragma once

#include "engine/render/picture.h"
#include "input_ui/widgets/zub_ui_input.h"

namespace engine {
class Sprite;
}

namespace game {

class BaseZubUIButton : public ZubUIInput {
 public:
  ENGINE_MEMBER_ENUM(State, Normal, Hover, Pressed, Disabled);

  static void Describe(Type<BaseZubUIButton>& type);

  // The button whose list is running. A click that arrives meanwhile is dropped.
  static inline PerRun<Ref<BaseZubUIButton>> current;

  // These go by the collider on its object.
  bool isEnabled() const override;
  void SetIsEnabled(bool value) override;

  void ChangeState(State state) { OnSetStateHandle(state, true); }
  void SetState(State state, bool immediate) { OnSetStateHandle(state, immediate); }
  // Looks pressed for a moment, and runs no list.
  void FakeDown();

  void OnClick() override;
  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnDragOver() override { ShowDrag(State::Pressed); }
  void OnDragOut() override { ShowDrag(State::Normal); }

  bool dragHighlight = false;  // Also for drags that began elsewhere.
  HandlerList onClick, onHoverIn, onHoverOut;

 protected:
  virtual void OnSetStateHandle(State state, bool immediate) {}

  void OnActivateHandle() override;

 private:
  void Run(HandlerList& handlers);
  void ShowDrag(State state);
  Routine FakePress();

  RoutineHandle fakePress_;
};

class ZubUIButton : public BaseZubUIButton {
 public:
  static void Describe(Type<ZubUIButton>& type);

  void SetSprite(const Picture& sprite);

  Ref<Sprite> spRender;
  // Only the hover look falls back to the normal one; the others show nothing when unset.
  Picture normalSprite, hoverSprite, pressedSprite, disabledSprite;

 protected:
  void OnSetStateHandle(State state, bool immediate) override;
};

class ZubUIAdvanceButton : public BaseZubUIButton {
 public:
  static void Describe(Type<ZubUIAdvanceButton>& type);

  void ShowObject(Ref<Object> target);
  static void ActiveObject(Ref<Object> object, bool show);

  Ref<Object> normalObject, hoverObject, pressObject, disableObject;

 protected:
  void OnSetStateHandle(State state, bool immediate) override;
};

}  // namespace game
