/*
 * Links each button in boxBtns to the piece at the same index in puzzleItems, and starts that
 * piece on a click. Pieces report back through PuzzleCheckAnswer when they arrive and
 * PuzzleHitCrashed when they are hit. A hit sets isGameOver, which refuses new starts until
 * OnResetHandle. Until the flag wordDUsedId is unlocked, the content stays hidden and clicks,
 * hovers and resets are ignored.
 */
#include "minigames/level21_letter_lock.h"

#include "data/player/user_data.h"
#include "engine/animation/tween.h"
#include "input_ui/navigation.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/widgets/zub_ui_button.h"
#include "minigames/level21_travelling_piece.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr float kResetSeconds = 1;

}  // namespace

void PuzzleGame_Level21New::Describe(Type<PuzzleGame_Level21New>& type) {
  using Lock = PuzzleGame_Level21New;
  type.Extends<BaseMiniGame>()
      .Field("puzzleItems", &Lock::puzzleItems)
      .Field("boxBtns", &Lock::boxBtns)
      .Field("wrongTween", &Lock::wrongTween)
      .Field("wordDItem", &Lock::wordDItem)
      .Field("gameContent", &Lock::gameContent)
      .Field("wordDUsedId", &Lock::wordDUsedId)
      .Field("gameOpenTweens", &Lock::gameOpenTweens)
      .Method("TestShowGame", &Lock::TestShowGame)
      .Method("OnClickPuzzleItem", &Lock::OnClickPuzzleItem)
      .Method("PuzzleCheckAnswer", &Lock::PuzzleCheckAnswer)
      .Method("PuzzleHitCrashed", &Lock::PuzzleHitCrashed);
}

void PuzzleGame_Level21New::OnCreate() {
  BaseMiniGame::OnCreate();
  for (const Ref<BaseZubUIButton>& button : boxBtns) {
    button->onClick.Add({this, &PuzzleGame_Level21New::OnBtnClick});
    button->onHoverIn.Add({this, &PuzzleGame_Level21New::OnBtnHoverIn});
    button->onHoverOut.Add({this, &PuzzleGame_Level21New::OnBtnHoverOut});
  }
}

void PuzzleGame_Level21New::OnActivateHandle() {
  BaseMiniGame::OnActivateHandle();
  ListenWhileEnabled(UserData::On_UnlockGame(), &PuzzleGame_Level21New::OnUnlockGame);
}

bool PuzzleGame_Level21New::IsWordDUsed() const { return UserData::GameIsUnLock(wordDUsedId); }

// Other games' flags come through here too, so they are filtered out first. This is the one path
// besides TestShowGame that opens with sound and tweens; OnShowingHandle just sets what is
// visible.
void PuzzleGame_Level21New::OnUnlockGame(GameId id) {
  if (id != wordDUsedId) return;
  ShowGame(true, true);
  HoverPuzzleItem(true);
}

void PuzzleGame_Level21New::OnShowingHandle() {
  RemoveDownHandle(replayBtn, ReplayCallback());
  ShowGame(IsWordDUsed(), false);
}

void PuzzleGame_Level21New::OnShowedHandle() {
  for (const Ref<PuzzleItemLevel21>& piece : puzzleItems) piece->Showed();
}

void PuzzleGame_Level21New::ShowGame(bool show, bool useTween) {
  wordDItem->SetActive(show);
  gameContent->SetActive(show);
  if (!useTween) return;
  AudioCtrl::PlaySound("Room21_Lock_Start");
  gameOpenTweens->PlayForward();
}

// Gives null for a null or unlisted button. The two lists must run in parallel: at() throws if a
// button has no piece at its index.
Ref<PuzzleItemLevel21> PuzzleGame_Level21New::GetMatchItemByBtn(Ref<BaseZubUIButton> button) const {
  for (size_t i = 0; button && i < boxBtns.size(); ++i) {
    if (boxBtns[i] == button) return puzzleItems.at(i);
  }
  return nullptr;
}

void PuzzleGame_Level21New::HoverPuzzleItem(bool hover) {
  if (!IsWordDUsed()) return;
  Ref<BaseZubUIButton> button = BaseZubUIButton::current();
  const auto hovered = ZubNavigationControl::GetHoverItem<ZubNavItem_Level21>();
  // Without a running button handler, as when OnUnlockGame calls, the cursor's item supplies the
  // button.
  if (!button && hovered) button = hovered->m_ZubUIAdvanceButton;
  if (const auto piece = GetMatchItemByBtn(button)) piece->Hover(hover);
}

void PuzzleGame_Level21New::OnBtnClick() {
  OnClickPuzzleItem(GetMatchItemByBtn(BaseZubUIButton::current()));
}

void PuzzleGame_Level21New::OnBtnHoverIn() {
  if (!IsWordDUsed()) return;
  HoverPuzzleItem(true);
  ZubNavigationControl::SetHover(BaseZubUIButton::current()->Get<ZubUINavigationItemExt>());
}

void PuzzleGame_Level21New::OnBtnHoverOut() {
  const auto item = BaseZubUIButton::current()->Get<ZubNavItem_Level21>();
  // The look follows the cursor and not the pointer, so a button that the cursor is still on stays
  // lit after the pointer leaves it.
  if (IsWordDUsed() && item && item->IsHover()) item->HoverBttnItem();
}

void PuzzleGame_Level21New::OnConfirmHandle() {
  AudioCtrl::PlaySound("Button_Physics");
  // Reaches the hovered item's OnClickHandle by name, which is why ZubNavItem_Level21 registers
  // that method.
  HoverItem::SendToHovered("OnClickHandle");
}

void PuzzleGame_Level21New::OnClickPuzzleItem(Ref<PuzzleItemLevel21> piece) {
  if (piece && !isGameOver && IsWordDUsed()) piece->StartMove();
}

// Runs at each arrival, and gets past the loop only when the last piece is in: with four pieces,
// the first three arrivals return early.
void PuzzleGame_Level21New::PuzzleCheckAnswer() {
  for (const Ref<PuzzleItemLevel21>& piece : puzzleItems) {
    if (!piece->IsMovedFinish()) return;
  }
  UnLock();
}

// Pieces already under way keep going. They can't unlock the lock, since the one that was hit
// never gets its isMovedFinish.
void PuzzleGame_Level21New::PuzzleHitCrashed() {
  isGameOver = true;
  wrongTween->Replay(true);
  AudioCtrl::PlaySound("General_Puzzle_Error");
  StartTimer("Replay", kResetSeconds);
}

void PuzzleGame_Level21New::OnResetHandle() {
  // Cancelled before anything else, so that a replay by hand is not followed by the timer still
  // pending from a hit.
  CancelTimer("Replay");
  if (!IsWordDUsed()) return;
  isGameOver = false;
  for (const Ref<PuzzleItemLevel21>& piece : puzzleItems) piece->ResetState();
}

void ZubNavItem_Level21::Describe(Type<ZubNavItem_Level21>& type) {
  type.Extends<HoverButton>()
      .Field("m_ZubUIAdvanceButton", &ZubNavItem_Level21::m_ZubUIAdvanceButton)
      .Field("m_Minigame", &ZubNavItem_Level21::m_Minigame)
      .Method("OnClickHandle", &ZubNavItem_Level21::OnClickHandle);
}

void ZubNavItem_Level21::OnCreate() {
  // Set ahead of the base call, so that HoverButton's own set-up runs with the button in place.
  m_UiButton = m_ZubUIAdvanceButton;
  HoverButton::OnCreate();
}

void ZubNavItem_Level21::ChangeHover(bool hovered) {
  // Makes this the current button while the method runs, so that HoverPuzzleItem finds the right
  // piece through BaseZubUIButton::current().
  const AsCurrentButton scope(m_ZubUIAdvanceButton);
  ShowLook(hovered);
  if (m_Minigame) m_Minigame->HoverPuzzleItem(hovered);
}

}  // namespace game
