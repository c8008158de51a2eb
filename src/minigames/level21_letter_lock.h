// Room 21's lock: each letter button sends a piece down its path, and all must arrive unhurt.
#pragma once

#include <vector>

#include "minigames/base/base_mini_game.h"
#include "minigames/base/hover_button.h"

namespace engine {
class Tween;
}

namespace game {

class PlayUITweens;
class PuzzleItemLevel21;
class ZubUIAdvanceButton;

class PuzzleGame_Level21New : public BaseMiniGame {
 public:
  static void Describe(Type<PuzzleGame_Level21New>& type);

  // Nothing can be played until the missing button has been put in.
  bool IsWordDUsed() const;
  void ShowGame(bool show, bool useTween);
  void TestShowGame() { ShowGame(true, true); }
  Ref<PuzzleItemLevel21> GetMatchItemByBtn(Ref<BaseZubUIButton> button) const;
  // Lights the piece of the button whose handlers are running, or else of the hovered one.
  void HoverPuzzleItem(bool hover);

  void OnClickPuzzleItem(Ref<PuzzleItemLevel21> piece);
  void PuzzleCheckAnswer();
  void PuzzleHitCrashed();
  void OnResetHandle();

  std::vector<Ref<PuzzleItemLevel21>> puzzleItems;
  std::vector<Ref<BaseZubUIButton>> boxBtns;  // One for each piece.
  Ref<Tween> wrongTween;
  Ref<Object> wordDItem, gameContent;
  GameId wordDUsedId = GameId::GAME_NONE;
  Ref<PlayUITweens> gameOpenTweens;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnShowingHandle() override;
  void OnShowedHandle() override;
  void OnConfirmHandle() override;
  void OnReplayHandle() override { OnResetHandle(); }

 private:
  void OnUnlockGame(GameId id);
  void OnBtnClick();
  void OnBtnHoverIn();
  void OnBtnHoverOut();

  bool isGameOver = false;  // From a hit until the reset.
};

// On a letter button: lets the pad's cursor light and press it.
class ZubNavItem_Level21 : public HoverButton {
 public:
  static void Describe(Type<ZubNavItem_Level21>& type);

  // The lock moves the cursor here, once it can be played.
  void OnHover(bool isOver) override {}
  void ChangeHover(bool hovered) override;
  void HoverBttnItem() { ShowLook(IsHover()); }
  void OnClickHandle() { OnConfirm(); }

  Ref<ZubUIAdvanceButton> m_ZubUIAdvanceButton;
  Ref<PuzzleGame_Level21New> m_Minigame;

 protected:
  void OnCreate() override;
};

}  // namespace game
