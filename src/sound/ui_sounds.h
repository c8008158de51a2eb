// Sounds of the interface. Each hooks itself to the widget on its own object and sounds on the
// global sound object.
#pragma once

#include <vector>

#include "sound/audio_references.h"
#include "sound/emitter.h"

namespace game {
namespace Sonaril {

class ButtonSound : public Component {
 public:
  static void Describe(Type<ButtonSound>& type);

  // For the button's click list. These two are silent while the component is disabled.
  void OnClick();
  void OnPointEnter();
  void PlaySound() const;

  std::vector<AudioEvent> audioEvents;
  AudioEvent mouseinEvent;

 protected:
  void WhenStarted() override;
};

class SliderSound : public Component {
 public:
  static void Describe(Type<SliderSound>& type);

  void PlaySound(const AudioEvent& ae) const { ae.Post(); }
  // One step of a drag: keeps the sound of its direction and cuts the other.
  void StartDrag(float value);
  void EndDrag();

  RTPC ValueChangeRTPC;  // Follows a plain slider; the events are for a `ZubUISlider`.
  AudioEvent changeEvent, ValueUpEvent, ValueDownEvent, DragEndEvent;

 protected:
  void WhenStarted() override;

 private:
  float lastvalue = 0;
};

// Sounds only when the toggle is turned off.
class ToggleSound : public Component {
 public:
  static void Describe(Type<ToggleSound>& type);

  void PlaySound() const;

  std::vector<AudioEvent> audioEvents;

 protected:
  void WhenStarted() override;
};

class DropdownSound : public Component {
 public:
  static void Describe(Type<DropdownSound>& type);

  static void PlaySound(const std::vector<AudioEvent>& events);

  std::vector<AudioEvent> ValueChangeEvents, PopupEvents;

 protected:
  void WhenStarted() override;
};

// Sounds when its object is shown and when it is hidden.
class MenuSound : public AudioEventHandler {
 public:
  static void Describe(Type<MenuSound>& type);

  void Post(const std::vector<AudioEvent>& events) const;

  std::vector<AudioEvent> Opens, Closes;

 protected:
  void WhenCreated() override;
  void HandleEnableEvent() override { Post(Opens); }
  void HandleDisableEvent() override { Post(Closes); }
};

// Follows the `PlayUITweens` on its object.
class UITweenSound : public Component {
 public:
  static void Describe(Type<UITweenSound>& type);

  void PlaySound(bool forward) const;

  std::vector<AudioEvent> forwardEvents, backwardEvent;

 protected:
  void WhenCreated() override { Subscribe(); }
  void WhenStarted() override { Subscribe(); }

 private:
  void Subscribe();

  bool addedevent = false;
};

}  // namespace Sonaril

using Sonaril::ButtonSound;

}  // namespace game
