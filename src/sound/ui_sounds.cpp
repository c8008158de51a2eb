/*
 * Gives interface controls their sounds. The button, slider, toggle and dropdown components look
 * for a control on their own object at start and attach to its events. MenuSound relies on the
 * enable and disable handling of AudioEventHandler instead, and UITweenSound follows the direction
 * in which tweens play. Lists of events go through AudioCtrl, with no object given except by
 * MenuSound.
 */
#include "sound/ui_sounds.h"

#include "engine/ui/controls.h"
#include "engine/ui/form.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/widgets/progress_bar.h"
#include "sound/audio_ctrl.h"

namespace game::Sonaril {

void ButtonSound::Describe(Type<ButtonSound>& type) {
  type.Extends<Component>()
      .Field("audioEvents", &ButtonSound::audioEvents)
      .Field("mouseinEvent", &ButtonSound::mouseinEvent)
      .Method("OnClick", &ButtonSound::OnClick);
}

void ButtonSound::WhenStarted() {
  // Hover is wired up here for buttons and inputs alone. Clicks are not: OnClick is exposed by
  // name in Describe for the scene to call.
  if (!Get<Button>() && !Get<ZubUIInput>()) return;
  Owner().GetOrAdd<EventTrigger>()->onHoverIn.Add({this, &ButtonSound::OnPointEnter});
}

void ButtonSound::OnClick() {
  if (Enabled()) PlaySound();
}

void ButtonSound::OnPointEnter() {
  if (Enabled()) mouseinEvent.Post();
}

void ButtonSound::PlaySound() const { AudioCtrl::PlaySound(audioEvents, nullptr); }

void SliderSound::Describe(Type<SliderSound>& type) {
  type.Extends<Component>()
      .Field("ValueChangeRTPC", &SliderSound::ValueChangeRTPC)
      .Field("changeEvent", &SliderSound::changeEvent)
      .Field("ValueUpEvent", &SliderSound::ValueUpEvent)
      .Field("ValueDownEvent", &SliderSound::ValueDownEvent)
      .Field("DragEndEvent", &SliderSound::DragEndEvent);
}

void SliderSound::WhenStarted() {
  // A ZubUISlider takes precedence and gets the change and drag sounds. A plain Slider posts no
  // events and just feeds its value to ValueChangeRTPC.
  if (const Ref<ZubUISlider> slider = Get<ZubUISlider>()) {
    slider->onChange.Add({this, [this] { PlaySound(changeEvent); }});
    slider->onDragStart.Add({this, [this, slider] { StartDrag(slider->value()); }});
    slider->onDragEnd.Add({this, &SliderSound::EndDrag});
  } else if (const Ref<Slider> plain = Get<Slider>()) {
    plain->onChange.Add({this, [this, plain] { ValueChangeRTPC.SetValue(plain->Value()); }});
  }
}

void SliderSound::StartDrag(float value) {
  // Compares with the value at the previous drag start, not at the last change. Going from 0.3 to
  // 0.5 stops ValueDownEvent and plays ValueUpEvent; an equal value leaves the sounds as they are.
  const float last = std::exchange(lastvalue, value);
  if (value == last) return;
  (value > last ? ValueDownEvent : ValueUpEvent).Stop();
  PlaySound(value > last ? ValueUpEvent : ValueDownEvent);
}

void SliderSound::EndDrag() {
  // Which direction was started is not remembered, so both are stopped before the end sound plays.
  ValueDownEvent.Stop();
  ValueUpEvent.Stop();
  PlaySound(DragEndEvent);
}

void ToggleSound::Describe(Type<ToggleSound>& type) {
  type.Extends<Component>().Field("audioEvents", &ToggleSound::audioEvents);
}

void ToggleSound::WhenStarted() {
  const Ref<Toggle> toggle = Get<Toggle>();
  if (!toggle) return;
  toggle->onChange.Add({this, [this, toggle] {
                          // Sounds on a change to off; a change to on is silent.
                          if (!toggle->IsOn()) PlaySound();
                        }});
}

void ToggleSound::PlaySound() const { AudioCtrl::PlaySound(audioEvents, nullptr); }

void DropdownSound::Describe(Type<DropdownSound>& type) {
  type.Extends<Component>()
      .Field("ValueChangeEvents", &DropdownSound::ValueChangeEvents)
      .Field("PopupEvents", &DropdownSound::PopupEvents);
}

void DropdownSound::WhenStarted() {
  const Ref<Dropdown> dropdown = Get<Dropdown>();
  if (!dropdown) return;
  dropdown->onChange.Add({this, [this] { PlaySound(ValueChangeEvents); }});
  // The popup sound hangs on clicks on the object itself, through an EventTrigger that is added if
  // there is none.
  Owner().GetOrAdd<EventTrigger>()->onClick.Add({this, [this] { PlaySound(PopupEvents); }});
}

void DropdownSound::PlaySound(const std::vector<AudioEvent>& events) {
  Log::Warning("DropdownSound.PlaySound");
  AudioCtrl::PlaySound(events, nullptr);
}

void MenuSound::Describe(Type<MenuSound>& type) {
  type.Extends<AudioEventHandler>()
      .Field("Opens", &MenuSound::Opens)
      .Field("Closes", &MenuSound::Closes);
}

void MenuSound::WhenCreated() {
  // Set before the base call so that the menu is never registered. Its sounds then go to the
  // global object and can outlast the menu, which must not stop them when it is destroyed.
  IsUpdatePosition = StopOnDestroy = isEnvironmentAware = false;
  AudioEventHandler::WhenCreated();
}

void MenuSound::Post(const std::vector<AudioEvent>& events) const {
  AudioCtrl::PlaySound(events, Player());
}

void UITweenSound::Describe(Type<UITweenSound>& type) {
  type.Extends<Component>()
      .Field("forwardEvents", &UITweenSound::forwardEvents)
      .Field("backwardEvent", &UITweenSound::backwardEvent);
}

void UITweenSound::Subscribe() {
  const Ref<PlayUITweens> tweens = Get<PlayUITweens>();
  // The order matters: without tweens the flag stays false and a later call can try again, while
  // after a success repeated calls do not subscribe twice.
  if (tweens && !std::exchange(addedevent, true))
    tweens->PlayEvent.Add(this, &UITweenSound::PlaySound);
}

void UITweenSound::PlaySound(bool forward) const {
  AudioCtrl::PlaySound(forward ? forwardEvents : backwardEvent, nullptr);
}

}  // namespace game::Sonaril
