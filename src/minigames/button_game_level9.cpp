/*
 * Holds two puzzles: one compares the order of pressed buttons with a list of directions, the
 * other counts taps. A button sends itself up to ClickGameBtn, which records its direction and has
 * CheckUnlock judge the entry once it is long enough. Confirm is passed to whichever item the
 * cursor is on.
 */
#include "minigames/button_game_level9.h"

#include <algorithm>

#include "engine/ui/event_camera.h"
#include "input_ui/navigation.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/widgets/zub_ui_button.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr float kPressedSeconds = 0.25f;
constexpr int kTapsToCatchWorm = 3;

}  // namespace

void ButtonItem_Level9::Describe(Type<ButtonItem_Level9>& type) {
  type.Extends<HoverItem>()
      .Field("direction", &ButtonItem_Level9::direction)
      .Method("OnConfirm", &ButtonItem_Level9::OnConfirm);
}

void ButtonItem_Level9::OnCreate() {
  HoverItem::OnCreate();
  m_UiButton = Get<ZubUIButton>();
}

void ButtonItem_Level9::ClickButton() {
  Owner().SendUp("ClickGameBtn", {Ref<ButtonItem_Level9>(this)});
}

void ButtonItem_Level9::OnConfirm() {
  FakeDown();
  OnClick();
}

void ButtonItem_Level9::OnHover(bool isOver) {
  // Leaving keeps only the look: taking the pointer's hover back would shut the other buttons out.
  isOver ? HoverItem::OnHover(true) : ShowLook(IsHover());
}

void ButtonItem_Level9::ChangeHover(bool hovered) {
  ShowLook(hovered);
  // Moves the pointer's hover along with the cursor, so that both mean the same button.
  if (hovered && m_UiButton) EventCamera::SetHovered(&Owner());
}

void ButtonItem_Level9::ShowLook(bool hovered) {
  using State = BaseZubUIButton::State;
  if (m_UiButton) m_UiButton->ChangeState(hovered ? State::Hover : State::Normal);
}

void ButtonItem_Level9::FakeDown() {
  if (!ActiveAndEnabled() || !m_UiButton) return;
  // Stops the earlier press first, or its end would cut the new one short.
  fakePress_.Stop();
  fakePress_ = StartRoutine(FakePress());
}

Routine ButtonItem_Level9::FakePress() {
  m_UiButton->ChangeState(BaseZubUIButton::State::Pressed);
  co_await Seconds(kPressedSeconds);
  // The hover is read after the wait, so a button the cursor has left meanwhile goes back to
  // normal.
  ShowLook(IsHover());
}

void ButtonGame_Level9::Describe(Type<ButtonGame_Level9>& type) {
  type.Extends<BaseMiniGame>()
      .Field("shakeTween", &ButtonGame_Level9::shakeTween)
      .Field("answers", &ButtonGame_Level9::answers)
      .Method("ClickGameBtn", &ButtonGame_Level9::ClickGameBtn);
}

void ButtonGame_Level9::ClickGameBtn(Ref<ButtonItem_Level9> button) {
  clickDirs.push_back(button->direction);
  CheckUnlock();
}

void ButtonGame_Level9::CheckUnlock() {
  // Nothing is judged before the entry is full, so with four answers a wrong first press shows
  // only at the fourth. This also gives std::equal a press for each answer, which it needs as it
  // takes no end for the second list.
  if (clickDirs.size() < answers.size()) return;
  std::equal(answers.begin(), answers.end(), clickDirs.begin()) ? UnLock() : PlayWrong();
}

void ButtonGame_Level9::PlayWrong() {
  shakeTween->PlayTweens(true);
  AudioCtrl::PlaySound("General_Puzzle_Error");
  ResetGame();
  Zub::PlayDoInvaildAction();
}

void ButtonGame_Level9::OnConfirmHandle() {
  AudioCtrl::PlaySound("Button_Physics");
  // The name has to match the one that ButtonItem_Level9 registers in Describe.
  HoverItem::SendToHovered("OnConfirm");
}

void WormGame_Level9::Describe(Type<WormGame_Level9>& type) {
  type.Extends<BaseMiniGame>()
      .Method("Count", &WormGame_Level9::Count)
      .Method("ToUnlock", &WormGame_Level9::ToUnlock);
}

void WormGame_Level9::OnConfirmHandle() {
  if (const auto worm = ZubNavigationControl::GetHoverItem<ZubUINavigationItemExt>())
    worm->OnConfirm();
}

void WormGame_Level9::Count() {
  // The count goes up inside this call, so the line cannot be dropped as mere logging.
  Log::Info("{}", ++num);
  // Tests for equality, so taps after the third do not unlock again.
  if (num == kTapsToCatchWorm) UnLock();
}

}  // namespace game
