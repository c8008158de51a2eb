// Buttons, toggles and sliders. Each needs a collider on its object. None of them reacts to Return
// or to a pad's confirm button: whoever holds the input focus does that.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class Control : public Component, public PointerHandler {
 public:
  static void Describe(Type<Control>& type);

  // False too while a `WidgetGroup` above it says so. It still hides what lies under it.
  bool CanInteract() const;

  bool interactable = true;

 protected:
  // Whether the event being delivered should work it.
  bool Accepts() const;
};

class Button : public Control {
 public:
  ENGINE_MEMBER_ENUM(State, Normal, Hover, Pressed, Disabled);

  static void Describe(Type<Button>& type);

  // Runs `onClick`, unless it is disabled or cannot be interacted with.
  void Click();
  // Until the pointer next changes it.
  void SetState(State state);
  State GetState() const { return Enabled() && CanInteract() ? state_ : State::Disabled; }

  void OnClick() override;
  void OnHover(bool isOver) override { SetState(isOver ? State::Hover : State::Normal); }
  void OnPress(bool isPressed) override;
  void OnDragOver() override;
  void OnDragOut() override;

  HandlerList onClick;
  Ref<Graphic> face;  // By default the first on or below its object.
  // Each stands in for the face's own picture when it is set.
  Picture hoverPicture, pressedPicture, disabledPicture;
  float disabledAlpha = 0.45f;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void LateUpdate() override { Show(); }
  void WhenDisabled() override { SetState(State::Normal); }

 private:
  void Show();

  State state_ = State::Normal;
  State shown_ = State::Normal;
  Picture normalPicture_;
};

// Swells its target while hovered and dips it while pressed.
class ButtonScale : public Component, public PointerHandler {
 public:
  static void Describe(Type<ButtonScale>& type);

  void ShowHover(bool hovered) { Aim(hovered ? hover : 1); }
  void ShowPress() { Aim(pressed); }

  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;

  Ref<Object> target;  // By default its own object.
  float hover = 1.08f;
  float pressed = 0.95f;
  float duration = 0.12f;
  bool followsPointer = true;  // Off when code alone decides the look.

 protected:
  void WhenEnabled() override;
  void Update() override;
  void WhenDisabled() override;

 private:
  Object& Target() const { return target ? *target : Owner(); }
  void Aim(float factor);
  void Show(float factor);

  std::optional<Vec3> restScale_;
  float from_ = 1, to_ = 1, shown_ = 1;
  float progress_ = 1;
};

class Toggle : public Control {
 public:
  static void Describe(Type<Toggle>& type);
  // The one whose `onChange` is running.
  static Ref<Toggle> Current();

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // What a click does: in a group it can only turn on.
  void Flip();

  void OnClick() override;

  HandlerList onChange;
  Ref<Object> onMark, offMark;  // Active in that state.
  // Of the toggles that share a group other than 0 one is on, and reports so when it starts.
  int group = 0;

 protected:
  void WhenCreated() override { Show(); }
  void WhenStarted() override;

 private:
  void Show();
  void Report();

  bool on_ = false;
};

// A value from 0 to 1 along the widget on its object.
class Slider : public Control {
 public:
  ENGINE_MEMBER_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

  static void Describe(Type<Slider>& type);
  // The one whose `onChange` is running.
  static Ref<Slider> Current();

  float Value() const { return value_; }
  // Clamps it, and runs `onChange` when it has changed.
  void SetValue(float value);
  void SetValueQuietly(float value);
  // Of its widget. As a scroll view's bar it is 1 exactly while there is something to scroll.
  float Alpha() const { return Get<Widget>()->alpha; }

  void OnPress(bool isPressed) override;
  void OnDrag(Vec2 delta) override { Follow(); }

  HandlerList onChange;
  Direction direction = Direction::LeftToRight;
  Ref<Object> thumb;  // A child, moved along.
  Ref<Widget> fill;   // A child, stretched from the start to the value.
  float inset = 0;    // From each end of the widget to where the thumb stops.

 protected:
  void LateUpdate() override { Show(); }

 private:
  // In the object's space, for 0 and for 1.
  std::pair<Vec2, Vec2> Ends() const;
  void Follow();
  void Show();

  float value_ = 1;
};

}  // namespace engine
