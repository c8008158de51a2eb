// Room 11: a radio to tune with two sliders, while its knob stands at the right step.
#pragma once

#include <string>

#include "input_ui/widgets/hover_item.h"
#include "minigames/base/base_mini_game.h"

namespace engine {
class TweenRotation;
class WorldText;
}  // namespace engine

namespace game {

class PlayUITweens;
class ZubUISlider;

// The tuner, from 100.0 to 200.0.
class RadioItem_Level11 : public ZubUIInput {
 public:
  static void Describe(Type<RadioItem_Level11>& type);

  void BeginState();
  // For the sliders' change, and for the end of their drag.
  void ValueChange();
  void Finished() { SendEvent(); }
  void SendEvent() { Owner().SendUp("LatticeItemChanged"); }
  // Tunes the sound, though not the display, to the station.
  void UnlockChange();
  bool IsRight(const std::string& shown) const;
  // Steps the hovered slider.
  void OnAxisPressHandle(bool left, bool right, bool up, bool down);

  Ref<ZubUISlider> sliderUp, sliderDown;  // Coarse and fine.
  Ref<WorldText> text;
  double fm = 0;

 protected:
  void OnCreate() override;

 private:
  Ref<ZubNavigationItem> m_sliderUpNavItem, m_sliderDownNavItem;
  int m_sDownStep = 0, m_sUpStep = 0;  // Only stick presses move these.
};

// The knob, which turns in eighths.
class ButtonItem_Level11 : public ZubUIInput {
 public:
  static void Describe(Type<ButtonItem_Level11>& type);

  void OnClick() override;
  void OnConfirm();
  void TurnByTween(int step);
  // For the end of the turn.
  void FinishTurn();
  void SendEvent() { Owner().SendUp("LatticeItemChanged"); }
  // The station's call, which is heard at and near the right step.
  void PlaySound() const;

  Ref<Object> hover, circle;  // These two and `answer` only annotate scene data.
  int answer = 3;
  Ref<PlayUITweens> playTween;
  Ref<TweenRotation> tweenRotation;
  Ref<ZubNavigationItem> m_zubNavItem;
  float stepRange = -45;
  bool buttonIsCorrect = false;

 private:
  bool finishTurn = true;
  int currentStep = 0;
};

class ZubNavItem_Level11 : public HoverItem {};

class RadioGame_Level11 : public BaseMiniGame {
 public:
  static void Describe(Type<RadioGame_Level11>& type);

  void LatticeItemChanged();

  Ref<RadioItem_Level11> radio;
  Ref<ButtonItem_Level11> button;
  double answer = 178.9;  // Compared as displayed, at one decimal.
  // The same two again, as they take the stick and confirm.
  Ref<RadioItem_Level11> m_RadioItem_Level11;
  Ref<ButtonItem_Level11> m_ButtonItem_Level11;

 protected:
  void OnReplayHandle() override { radio->BeginState(); }
  void OnConfirmHandle() override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
};

}  // namespace game
