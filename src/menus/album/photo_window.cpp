/*
 * Runs the album: it opens on the current level's photo, turns pages, passes pad input to the
 * jigsaw and starts the ending once every photo is unlocked. ChangePage begins a turn, and the
 * content is swapped in PlayNormalAnim when the animation ends, or at once without a tween.
 * isPageRunning covers that span and refuses another turn. The jigsaw's messages drive the
 * unlocking of a photo, and the ending calls back into the page methods with callbacks of its own.
 */
#include "menus/album/photo_window.h"

#include "data/player/achievement_manager.h"
#include "data/player/game_data.h"
#include "data/tables/config_manager.h"
#include "data/text/scene_label.h"
#include "engine/animation/tweens.h"
#include "gameplay/level/level_control.h"
#include "input_ui/tweens/game_tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "menus/album/album_ending.h"
#include "menus/album/photo_piece_game.h"
#include "shell/event_center.h"

namespace game {
namespace {

// These are indexes into pageAnim, so their order has to match the animations set there.
enum PageAnim { kIdle, kTurnBack, kTurnForward, kTurnToLast, kCloseBook };

}  // namespace

void PhotoWindow::Describe(Type<PhotoWindow>& type) {
  type.Extends<JournalWindow>()
      .Field("pageAnim", &PhotoWindow::pageAnim)
      .Field("iconContent", &PhotoWindow::iconContent)
      .Field("emptyContent", &PhotoWindow::emptyContent)
      .Field("rightContentLabel", &PhotoWindow::rightContentLabel)
      .Field("playTween", &PhotoWindow::playTween)
      .Field("leftPageLabel", &PhotoWindow::leftPageLabel)
      .Field("rightPageLabel", &PhotoWindow::rightPageLabel)
      .Field("pieceGame", &PhotoWindow::pieceGame)
      .Field("leftBtn", &PhotoWindow::leftBtn)
      .Field("rightBtn", &PhotoWindow::rightBtn)
      .Field("beforeContent", &PhotoWindow::beforeContent)
      .Field("afterContent", &PhotoWindow::afterContent)
      .Field("leftLabel_after", &PhotoWindow::leftLabel_after)
      .Field("rightLabel_after", &PhotoWindow::rightLabel_after)
      .Field("effect_flipPageTimeScale", &PhotoWindow::effect_flipPageTimeScale)
      .Field("timeControl", &PhotoWindow::timeControl)
      .Field("introPagePlayTime", &PhotoWindow::introPagePlayTime)
      .Method("PrePage", &PhotoWindow::PrePage)
      .Method("NextPage", &PhotoWindow::NextPage)
      .Method("PieceGameUnlock", &PhotoWindow::PieceGameUnlock)
      .Method("PhotoUnlockEffectFinish", &PhotoWindow::PhotoUnlockEffectFinish);
}

const std::vector<PhotoVO>& PhotoWindow::PhotoPages() {
  return ConfigManager::photoCfg().SortedPhotoVos();
}

int PhotoWindow::TotalCount() { return static_cast<int>(PhotoPages().size()); }

void PhotoWindow::OnShowIng(const Values& args) {
  JournalWindow::OnShowIng(args);
  UpdateOpenData();
}

void PhotoWindow::OnShowed() {
  JournalWindow::OnShowed();
  if (Progress().photoPieceJustGot) Progress().CleanPhotoPieceJustGot();
  CheckAllPhotoUnlock();
}

void PhotoWindow::OnActivateHandle() {
  JournalWindow::OnActivateHandle();
  ZubEventCenter::AddListener(EventName::UnlockPhotoPiece, this, &PhotoWindow::OnUnlockPhotoPiece);
}

void PhotoWindow::OnDeactivateHandle() {
  JournalWindow::OnDeactivateHandle();
  ZubEventCenter::RemoveListener(EventName::UnlockPhotoPiece, this,
                                 &PhotoWindow::OnUnlockPhotoPiece);
}

void PhotoWindow::OnButtonDownHandle(ButtonType type) {
  JournalWindow::OnButtonDownHandle(type);
  // During a turn the jigsaw on show is about to be replaced, so confirm must not lift a piece
  // from it. The page buttons need no such test, as ChangePage makes it.
  if (type == ButtonType::confirm && !isPageRunning) pieceGame->ButtonDown(type);
  if (type == ButtonType::map) NextPage();
  if (type == ButtonType::dialy) PrePage();
}

void PhotoWindow::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  JournalWindow::OnAxisPressHandle(left, right, up, down);
  pieceGame->AxisPress(left, right, up, down);
}

void PhotoWindow::OnMoveHandle(float hAxis, float vAxis) {
  JournalWindow::OnMoveHandle(hAxis, vAxis);
  pieceGame->Move(hAxis, vAxis);
}

void PhotoWindow::CloseByBackKey() {
  // Back() has to be asked first, since asking is what drops a held piece. The window also stays
  // open while the last photo's effect leads up to the ending.
  if (pieceGame->Back() && !isCheckingPhoto) JournalWindow::CloseByBackKey();
}

void PhotoWindow::UpdateOpenData() {
  int page = 0;
  for (int n = 0; n < TotalCount(); ++n) {
    // The loop doesn't stop at a match, so of several photos from one level the last wins. With no
    // match the album opens at page 0.
    if (PhotoPages()[n].Level == LevelControl::CurrentLevel()) page = n;
  }
  ChangePage(page, false);
}

void PhotoWindow::Turn(int direction) {
  // Changing the page destroys the pieces, so a held one blocks the turn.
  if (CloseEnable() && !pieceGame->IsHoldingPiece()) ChangePage(curPage + direction);
}

void PhotoWindow::ChangePage(int page, bool useTween, Callback<> callback) {
  if (TotalCount() == 0) {
    emptyContent->SetActive(true);
    iconContent->SetActive(false);
    return;
  }
  if (isPageRunning || pieceGame->IsBusy()) return;
  beforeContent->SetActive(true);
  afterContent->SetActive(false);
  // Turn relies on this at both ends of the album: page 0 minus one, or the last plus one, is
  // dropped here before the current page or callback changes.
  if (page < 0 || page >= TotalCount()) return;

  changePageFinish = std::move(callback);
  // The old page is needed below to choose the direction: from 4 to 3 turns back, from 3 to 4
  // forward.
  const int previous = std::exchange(curPage, page);
  isPageRunning = true;
  leftBtn->SetActive(!isPlayingAllUnlockEffect && page > 0);
  rightBtn->SetActive(!isPlayingAllUnlockEffect && !IsLastPage());
  Progress().ChangePhotoViewPage(page);
  emptyContent->SetActive(false);
  if (!useTween) return PlayNormalAnim();
  // Plays the old content out. The new page's content is not filled in until the turn has
  // finished.
  ShowContent(false, true);
  pageAnim.PlayAnimation(page < previous ? kTurnBack : kTurnForward, false,
                         {this, &PhotoWindow::PageAnimFinish});
}

void PhotoWindow::PlayNormalAnim() {
  ChangePageContent(curPage);
  ShowContent(true, true);
  // Cleared before the callback, which in the ending asks for the next page straight away;
  // ChangePage would refuse it while the flag was set.
  isPageRunning = false;
  pageAnim.PlayAnimation(kIdle, true);
  changePageFinish();
}

void PhotoWindow::ChangePageContent(int page) {
  const PhotoVO& row = PhotoPages().at(page);
  UpdateLabelContent(rightContentLabel, row.story);
  ShowLabelContent(Progress().IsPhotoUnlock(row.id), false);
  pieceGame->Show(row.id, page);
  leftPageLabel->Owner().SetActive(false);
  // Pages count from zero and readers from one, so page 0 is labelled 1.
  rightPageLabel->ChangeText(std::to_string(page + 1));
}

void PhotoWindow::ShowLabelContent(bool show, bool useTween) {
  rightContentLabel->Owner().SetActive(show);
  if (show && useTween) {
    // Takes the photo tween's duration, so the story and the photo fade in together.
    Tween::Begin<TweenAlpha>(&rightContentLabel->Owner(), pieceGame->photoTween->duration, 0.f,
                             1.f);
  }
}

void PhotoWindow::ShowContent(bool show, bool useTween) {
  // When hiding with a tween the object stays active, since the reverse tween needs it on screen
  // to be seen.
  if (show || !useTween) iconContent->SetActive(show);
  if (useTween) show ? playTween->PlayForward() : playTween->PlayReverse();
}

void PhotoWindow::PieceGameUnlock() {
  // The page is about to be replaced, under the effect. The next drop on it will count.
  if (isPageRunning) return;
  ShowLabelContent(true, true);
  pieceGame->Unlock();
  // Asked after Unlock, which records this photo; before it, the last photo would still count as
  // locked. The flag holds the back key until PhotoUnlockEffectFinish.
  if (Progress().IsAllPhotoUnlocked()) isCheckingPhoto = true;
}

void PhotoWindow::PhotoUnlockEffectFinish() {
  isCheckingPhoto = false;
  CheckAllPhotoUnlock();
  unlockPhotoCallback().Raise();
}

void PhotoWindow::CheckAllPhotoUnlock() {
  // Both the window's opening and the end of each unlock effect come here. The saved flag keeps
  // the ending from starting twice.
  if (!Progress().IsAllPhotoUnlocked() || Progress().hasPlayAllPhotoEffect) return;
  if (pieceGame->IsBusy()) return;  // The end of the effect asks again.
  Progress().SetAllPhotoEffectPlayed();
  AchievementManager::GetInstance().UnlockAchievement(AchievementId::FoundOldPhoto);
  PlayAllUnlockEffect();
}

void PhotoWindow::PlayAllUnlockEffect() {
  // A turn that the player began while the window opened would make it refuse the first flip.
  if (isPageRunning) PlayNormalAnim();
  // ChangePage sets the arrows afresh on each flip, and this flag keeps them hidden there.
  isPlayingAllUnlockEffect = true;
  // Turn asks CloseEnable(), so this also stops the player from turning pages.
  SetCloseEnable(false);
  leftBtn->SetActive(false);
  rightBtn->SetActive(false);
  // Held in a member because the effect's steps run in callbacks long after this method returns.
  ending_ = std::make_shared<PhotoWindowEffect>();
  ending_->StartEffect(this);
}

void PhotoWindow::ChangeAfterPage(int page, Callback<> callback) {
  // Text pages are negative: with three of them, -1 and -2 give false and -3 gives true. The last
  // one has its own animation and no left-hand text.
  const bool last = -page >= IntroPageCount;
  isPageRunning = true;
  changePageFinish = std::move(callback);
  beforeContent->SetActive(false);
  afterContent->SetActive(true);
  leftLabel_after->Owner().SetActive(!last);
  ShowContent(false, true);
  pageAnim.PlayAnimation(last ? kTurnToLast : kTurnBack, false,
                         {this, [this, page] { ShowAfterPage(page); }});
}

void PhotoWindow::ShowAfterPage(int page) {
  // Page -1 shows PhotoPage_1 on the left and PhotoPage_0 on the right, page -2 shows 3 and 2. On
  // page -3 the left label is hidden, so just PhotoPage_4 is seen.
  leftLabel_after->ChangeDialog(fmt::format("PhotoPage_{}", -2 * page - 1));
  rightLabel_after->ChangeDialog(fmt::format("PhotoPage_{}", -2 * page - 2));
  ShowContent(true, true);
  isPageRunning = false;
  // The last text page does not return to idle, but keeps the end of its own turn until
  // PlayCloseBookAnim follows.
  if (-page < IntroPageCount) pageAnim.PlayAnimation(kIdle, true);
  changePageFinish();
}

void PhotoWindow::PlayCloseBookAnim(Callback<> callback) {
  ShowContent(false, true);
  pageAnim.PlayAnimation(kCloseBook, false, std::move(callback));
}

void PhotoWindow::PlayAllUnlockEffectFinish() {
  CloseScreen();
  isPlayingAllUnlockEffect = false;
  SetCloseEnable(true);
}

}  // namespace game
