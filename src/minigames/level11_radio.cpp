/*
 * A radio puzzle that needs two things at once: the displayed frequency equals the target, and the
 * knob stands on step 3. The sliders are mixed into one frequency that feeds both the text and the
 * sound. The radio after a stick press or a drag, and the knob after a turn, send
 * LatticeItemChanged upwards; the game then reads the state of both, so either can be set first.
 * The knob takes one click per turn, since a click clears a flag that FinishTurn sets again.
 */
#include "minigames/level11_radio.h"

#include <fmt/format.h>

#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "input_ui/navigation.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/widgets/progress_bar.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr float kLowest = 100;
constexpr int kKnobSteps = 8;
constexpr int kRightStep = 3;

std::string Display(double frequency) { return fmt::format("{:.1f}", frequency); }

// With 11 steps, 10 stays at 10 when pushed by 1, and 0 stays at 0 when pushed by -1. The caller's
// counter changes only if the move is accepted.
void StepIfHovered(ZubUISlider& slider, Ref<ZubNavigationItem> item, int& step, int by) {
  if (!ZubNavigationControl::IsHover(item) || step + by < 0 || step + by >= slider.numberOfSteps)
    return;
  step += by;
  slider.SetCurrentStep(step);
}

}  // namespace

void RadioItem_Level11::Describe(Type<RadioItem_Level11>& type) {
  type.Extends<ZubUIInput>()
      .Field("sliderUp", &RadioItem_Level11::sliderUp)
      .Field("sliderDown", &RadioItem_Level11::sliderDown)
      .Field("text", &RadioItem_Level11::text)
      .Method("ValueChange", &RadioItem_Level11::ValueChange)
      .Method("Finished", &RadioItem_Level11::Finished)
      .Method("UnlockChange", &RadioItem_Level11::UnlockChange);
}

void RadioItem_Level11::OnCreate() {
  ZubUIInput::OnCreate();
  m_sliderUpNavItem = sliderUp->Get<ZubNavigationItem>();
  m_sliderDownNavItem = sliderDown->Get<ZubNavigationItem>();
  BeginState();
}

// Also runs on replay, which leaves the knob at its step. The counters return to 0 with the
// sliders, so the next stick press counts from the same place.
void RadioItem_Level11::BeginState() {
  sliderUp->SetValue(0);
  sliderDown->SetValue(0);
  m_sDownStep = m_sUpStep = 0;
  ValueChange();
}

void RadioItem_Level11::ValueChange() {
  // Sliders at 0.75 and 0.945 give 60 + 18.9 + 100 = 178.9, and the sound parameter gets that less
  // the base, 78.9.
  const float frequency = sliderUp->value() * 80 + sliderDown->value() * 20 + kLowest;
  fm = frequency;
  AudioCtrl::SetRTPCValue("FM", frequency - kLowest);
  text->SetText(Display(fm));
}

void RadioItem_Level11::UnlockChange() { AudioCtrl::SetRTPCValue("FM", 78.9f); }

bool RadioItem_Level11::IsRight(const std::string& shown) const { return text->text == shown; }

void RadioItem_Level11::OnAxisPressHandle(bool left, bool right, bool, bool) {
  if (left != right) {
    StepIfHovered(*sliderUp, m_sliderUpNavItem, m_sUpStep, left ? -1 : 1);
    StepIfHovered(*sliderDown, m_sliderDownNavItem, m_sDownStep, left ? -1 : 1);
  }
  SendEvent();
}

void ButtonItem_Level11::Describe(Type<ButtonItem_Level11>& type) {
  using Self = ButtonItem_Level11;
  type.Extends<ZubUIInput>()
      .Field("hover", &Self::hover)
      .Field("circle", &Self::circle)
      .Field("answer", &Self::answer)
      .Field("playTween", &Self::playTween)
      .Field("tweenRotation", &Self::tweenRotation)
      .Field("stepRange", &Self::stepRange)
      .Field("m_zubNavItem", &Self::m_zubNavItem)
      .Method("FinishTurn", &Self::FinishTurn);
}

void ButtonItem_Level11::OnClick() {
  if (!finishTurn) return;
  finishTurn = false;
  TurnByTween(currentStep + 1);
}

void ButtonItem_Level11::OnConfirm() {
  if (!ZubNavigationControl::IsHover(m_zubNavItem)) return;
  AudioCtrl::PlaySound("FM_Noise_Pulse");
  OnClick();
}

// The step and buttonIsCorrect take the target as the turn starts, while the event waits for
// FinishTurn.
void ButtonItem_Level11::TurnByTween(int step) {
  // A click at step 8 asks for 9, so the turn starts over from 0 to -45 instead of running from
  // -360 to -405.
  if (step > kKnobSteps) {
    currentStep = 0;
    step = 1;
  }
  tweenRotation->from.z = stepRange * static_cast<float>(std::max(currentStep, 0));
  tweenRotation->to.z = stepRange * static_cast<float>(step);
  currentStep = step;
  buttonIsCorrect = step == kRightStep;
  playTween->PlayForward();
}

void ButtonItem_Level11::FinishTurn() {
  finishTurn = true;
  SendEvent();
}

void ButtonItem_Level11::PlaySound() const {
  if ((currentStep >= 1 && currentStep <= kRightStep) || currentStep >= kKnobSteps - 1)
    AudioCtrl::PlaySound("FM_1");
}

void RadioGame_Level11::Describe(Type<RadioGame_Level11>& type) {
  using Self = RadioGame_Level11;
  type.Extends<BaseMiniGame>()
      .Field("radio", &Self::radio)
      .Field("button", &Self::button)
      .Field("answer", &Self::answer)
      .Field("m_RadioItem_Level11", &Self::m_RadioItem_Level11)
      .Field("m_ButtonItem_Level11", &Self::m_ButtonItem_Level11)
      .Method("LatticeItemChanged", &Self::LatticeItemChanged);
}

void RadioGame_Level11::LatticeItemChanged() {
  // A matching display is enough for the call at a nearby step; the unlock also needs step 3.
  if (!radio->IsRight(Display(answer))) return;
  button->PlaySound();
  if (button->buttonIsCorrect) UnLock();
}

void RadioGame_Level11::OnConfirmHandle() {
  if (m_ButtonItem_Level11) m_ButtonItem_Level11->OnConfirm();
}

void RadioGame_Level11::OnAxisPressHandle(bool left, bool right, bool, bool) {
  m_RadioItem_Level11->OnAxisPressHandle(left, right, false, false);
}

}  // namespace game
