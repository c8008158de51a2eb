/*
 * Turns pointer events into the states of buttons, toggles and sliders. Clicks, presses and slider
 * drags ask `Accepts` first, while `Click`, `SetOn` and `SetValue` can be called from code without
 * it. Buttons and sliders bring their graphics into line in `LateUpdate`, a toggle at the moment
 * it changes. Toggles and sliders run their `onChange` through `RunAs`, which makes `Current` name
 * the sender meanwhile.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

PerRun<Ref<Toggle>> currentToggle;
PerRun<Ref<Slider>> currentSlider;

template <class T>
void RunAs(T* sender, Ref<T>& current, HandlerList& handlers) {
  // Kept and put back, since a handler of A may set B: while B's handlers run B is current, and A
  // is again afterwards.
  const Ref<T> outer = std::exchange(current, sender);
  Guarded([&] { handlers.Execute(); });
  current = outer;
}

bool HoldsPress(const Object& object) {
  return EventCamera::Current() && EventCamera::Current()->pressed == &object;
}

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.Extends<Component>().Field("interactable", &Control::interactable);
}

bool Control::CanInteract() const {
  for (Ref<Object> object = &Owner(); object; object = object->Parent()) {
    const Ref<WidgetGroup> group = object->Get<WidgetGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

bool Control::Accepts() const { return EventCamera::IsPrimary() && CanInteract(); }

void Button::Describe(Type<Button>& type) {
  type.Extends<Control>()
      .Field("onClick", &Button::onClick)
      .Field("face", &Button::face)
      .Field("hoverPicture", &Button::hoverPicture)
      .Field("pressedPicture", &Button::pressedPicture)
      .Field("disabledPicture", &Button::disabledPicture)
      .Field("disabledAlpha", &Button::disabledAlpha)
      .Method("Click", &Button::Click);
}

void Button::WhenCreated() {
  if (!face) face = Owner().GetInChildren<Graphic>();
  Show();
}

// A button enabled under a resting pointer may get no new hover event, so it asks.
void Button::WhenEnabled() { OnHover(EventCamera::Hovered() == &Owner()); }

void Button::Click() {
  if (GetState() != State::Disabled) onClick.Execute();
}

void Button::OnClick() {
  if (Accepts()) Click();
}

void Button::OnPress(bool isPressed) {
  if (!Accepts()) return;
  isPressed ? SetState(State::Pressed) : OnHover(EventCamera::Hovered() == &Owner());
}

void Button::OnDragOver() {
  if (Accepts() && HoldsPress(Owner())) SetState(State::Pressed);
}

void Button::OnDragOut() {
  // Not gated by `Accepts`, so a button that is blocked while held still leaves the pressed state.
  if (HoldsPress(Owner())) SetState(State::Normal);
}

void Button::SetState(State state) {
  state_ = state;
  Show();
}

void Button::Show() {
  const State state = GetState();
  if (!face || state == shown_) return;
  // Written only on entering or leaving Disabled, so an alpha set by other code lasts through
  // hover and press.
  if ((state == State::Disabled) != (shown_ == State::Disabled)) {
    face->alpha = state == State::Disabled ? disabledAlpha : 1;
  }
  shown_ = state;

  // The face's own picture is kept only while another stands in, since code may replace it.
  if (normalPicture_) face->picture = std::exchange(normalPicture_, nullptr);
  // In the order of `State`. The face's own picture is back in place by now, so going from Hover
  // to Pressed does not store the hover picture as its own.
  const Picture standIns[] = {nullptr, hoverPicture, pressedPicture, disabledPicture};
  if (const Picture& standIn = standIns[static_cast<int>(state)]) {
    normalPicture_ = std::exchange(face->picture, standIn);
  }
}

void ButtonScale::Describe(Type<ButtonScale>& type) {
  type.Extends<Component>()
      .Field("target", &ButtonScale::target)
      .Field("hover", &ButtonScale::hover)
      .Field("pressed", &ButtonScale::pressed)
      .Field("duration", &ButtonScale::duration);
}

void ButtonScale::OnHover(bool isOver) {
  if (followsPointer) ShowHover(isOver);
}

void ButtonScale::OnPress(bool isPressed) {
  if (followsPointer) isPressed ? ShowPress() : ShowHover(EventCamera::Hovered() == &Owner());
}

void ButtonScale::Aim(float factor) {
  const Ref<Control> control = Get<Control>();
  // Starts from what is shown, so a change in mid-motion does not jump.
  from_ = shown_;
  to_ = control && !(control->Enabled() && control->CanInteract()) ? 1 : factor;
  progress_ = from_ == to_ ? 1 : 0;
}

void ButtonScale::Update() {
  if (progress_ >= 1) return;
  progress_ = duration > 0 ? std::min(progress_ + Time::UnscaledDelta() / duration, 1.f) : 1;
  // Fast at first, then slowing: halfway through, 0.5 * 1.5 gives 0.75, so from 1 to 1.08 it shows
  // 1.06.
  Show(Lerp(from_, to_, progress_ * (2 - progress_)));
}

void ButtonScale::WhenEnabled() { OnHover(EventCamera::Hovered() == &Owner()); }

void ButtonScale::WhenDisabled() {
  progress_ = 1;
  if (shown_ != 1) Show(1);
}

void ButtonScale::Show(float factor) {
  // Taken once, before the first write; each factor applies to this rest scale, so they do not
  // pile up.
  if (!restScale_) restScale_ = Target().LocalScale();
  shown_ = factor;
  Target().SetLocalScale(*restScale_ * Vec3{factor, factor, 1});
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Extends<Control>()
      .Field("on", &Toggle::on_)
      .Field("onChange", &Toggle::onChange)
      .Field("onMark", &Toggle::onMark)
      .Field("offMark", &Toggle::offMark)
      .Field("group", &Toggle::group)
      .Method("SetOn", &Toggle::SetOn)
      .Method("Flip", &Toggle::Flip);
}

Ref<Toggle> Toggle::Current() { return currentToggle(); }

void Toggle::WhenStarted() {
  if (group != 0 && on_) Report();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  if (on && group != 0) {
    for (const Ref<Toggle>& other : Scenes::FindAll<Toggle>(Inactive::Include)) {
      // These report before this toggle does. `on_` is already set here, and turning one off does
      // not enter this loop again.
      if (other != this && other->group == group) other->SetOn(false);
    }
  }
  Show();
  Report();
}

void Toggle::Flip() { SetOn(group != 0 || !on_); }

void Toggle::OnClick() {
  if (Accepts()) Flip();
}

void Toggle::Show() {
  if (onMark) onMark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}

void Toggle::Report() { RunAs(this, currentToggle(), onChange); }

void Slider::Describe(Type<Slider>& type) {
  type.Extends<Control>()
      .Field("value", &Slider::value_)
      .Field("onChange", &Slider::onChange)
      .Field("direction", &Slider::direction)
      .Field("thumb", &Slider::thumb)
      .Field("fill", &Slider::fill)
      .Field("inset", &Slider::inset)
      .Method("SetValue", &Slider::SetValue);
}

Ref<Slider> Slider::Current() { return currentSlider(); }

void Slider::SetValueQuietly(float value) { value_ = Clamp01(value); }

void Slider::SetValue(float value) {
  if (Clamp01(value) == value_) return;
  SetValueQuietly(value);
  RunAs(this, currentSlider(), onChange);
}

std::pair<Vec2, Vec2> Slider::Ends() const {
  constexpr Vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  const Rect track = Get<Widget>()->LocalBounds();
  // For a track 200 wide with an inset of 10, LeftToRight reaches 90 to either side of the centre;
  // the other axis is multiplied by 0.
  const Vec2 reach = kWays[static_cast<int>(direction)] * (track.Size() / 2 - Vec2{inset, inset});
  return {track.Center() - reach, track.Center() + reach};
}

void Slider::OnPress(bool isPressed) {
  if (isPressed) Follow();
}

void Slider::Follow() {
  const auto [start, end] = Ends();
  // Equal ends leave no length to divide by below.
  if (!Accepts() || start == end) return;
  const Vec2 point = Owner().ToLocal(Picking::ToWorld(Owner(), EventCamera::LastPosition())).xy();
  // Projects the pointer onto the track, so sideways distance does not count. With ends at -90 and
  // 90, a point at 45 gives 135 / 180, or 0.75.
  SetValue(Dot(point - start, end - start) / (end - start).SqrLength());
}

void Slider::Show() {
  const auto [start, end] = Ends();
  const Vec2 at = Lerp(start, end, value_);
  if (thumb) thumb->SetLocalPosition(at);
  if (!fill) return;
  // The fill begins at the widget's edge, not at the thumb's first stop: with an inset of 10, ends
  // at -90 and 90 and the value 0.75 it runs from -100 to 45.
  const Vec2 from = start - (end - start).Normalized() * inset;
  fill->Owner().SetLocalPosition((from + at) / 2);
  (start.x != end.x ? fill->size.x : fill->size.y) = Distance(from, at);
  fill->SetEnabled(from != at);
}

}  // namespace engine
