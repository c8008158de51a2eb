/*
 * Holds two puzzles, one that compares pressed directions with an answer and one that counts taps.
 * A button sends itself up to its game, which stores the direction and judges the list once it is
 * long enough. A wrong list is signalled and cleared, so the next attempt starts from nothing.
 */
#include "minigames/level09_buttons_and_worm.h"

#include <algorithm>

#include "input_ui/navigation.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr int kTapsToCatchWorm = 3;

}  // namespace

void ButtonItem_Level9::Describe(Type<ButtonItem_Level9>& type) {
  type.Extends<HoverButton>().Field("direction", &ButtonItem_Level9::direction);
}

void ButtonItem_Level9::ClickButton() {
  Owner().SendUp("ClickGameBtn", {Ref<ButtonItem_Level9>(this)});
}

void ButtonItem_Level9::OnConfirm() {
  FakeDown();
  OnClick();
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
  if (clickDirs.size() < answers.size()) return;
  // `equal` reads as many presses as there are answers, so the size test must come first. With
  // four answers, three presses return early and the fourth is judged.
  std::equal(answers.begin(), answers.end(), clickDirs.begin()) ? UnLock() : PlayWrong();
}

void ButtonGame_Level9::PlayWrong() {
  shakeTween->PlayTweens(true);
  AudioCtrl::PlaySound("General_Puzzle_Error");
  // Without this the next press would join the wrong ones and be judged at once.
  ResetGame();
  Zub::PlayDoInvaildAction();
}

void ButtonGame_Level9::OnConfirmHandle() {
  AudioCtrl::PlaySound("Button_Physics");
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
  // The increment sits inside the log call, so the count depends on this line staying.
  Log::Info("{}", ++num);
  // Tested for equality, so a fourth tap doesn't unlock again.
  if (num == kTapsToCatchWorm) UnLock();
}

}  // namespace game
