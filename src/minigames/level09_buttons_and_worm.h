// Room 9's puzzles: the seed box with its direction buttons, and the worm that is tapped thrice.
#pragma once

#include <vector>

#include "minigames/base/base_mini_game.h"
#include "minigames/base/hover_button.h"

namespace game {

class PlayUITweens;

class ButtonItem_Level9 : public HoverButton {
 public:
  static void Describe(Type<ButtonItem_Level9>& type);

  void OnClick() override { ClickButton(); }
  void ClickButton();
  void OnConfirm() override;

  ZubDirection direction{};
};

// Gives no verdict until there are as many presses as the answer has.
class ButtonGame_Level9 : public BaseMiniGame {
 public:
  static void Describe(Type<ButtonGame_Level9>& type);

  void ClickGameBtn(Ref<ButtonItem_Level9> button);
  void CheckUnlock();
  void PlayWrong();
  void ResetGame() { clickDirs.clear(); }

  Ref<PlayUITweens> shakeTween;
  std::vector<ZubDirection> answers;

 protected:
  void OnShowingHandle() override { ResetGame(); }
  // Starting over counts as a failed attempt.
  void OnReplayHandle() override { PlayWrong(); }
  void OnConfirmHandle() override;

 private:
  std::vector<ZubDirection> clickDirs;
};

// Solved by the third `Count` of one visit.
class WormGame_Level9 : public BaseMiniGame {
 public:
  static void Describe(Type<WormGame_Level9>& type);

  void Count();
  void ToUnlock() { UnLock(); }

 protected:
  // Taps the worm for a pad.
  void OnConfirmHandle() override;

 private:
  int num = 0;
};

}  // namespace game
