/*
 * Shows the diary one spread at a time and plays the page turns and the bookworm around it.
 * ChangePage sets curPage and locks turning through isPageRunning; ShowSpread, called at once or
 * when the turn animation ends, releases the lock, fills the spread and marks it read. CloseEnable
 * is a second lock, held while the worm eats a pill, and it stops PrePage and NextPage as well as
 * closing.
 */
#include "menus/journal/diary_window.h"

#include "data/player/game_data.h"
#include "data/player/serialize_manager.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/localization_manager.h"
#include "data/text/scene_label.h"
#include "engine/ui/widget.h"
#include "input_ui/tweens/game_tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"

namespace game {
namespace {

// These values are passed as animation numbers, so their order has to match the order of the
// animations set up in pageAnim and bugAnim.
enum PageAnim { kPageNormal, kTurnBack, kTurnForward };
enum BugAnim { kBugNormal, kBugBack, kBugEatPill, kBugEmpty, kBugShake };

Picture BookPicture(const std::string& name) {
  return name.empty() ? nullptr : ConfigManager::GetBookIcon(name);
}

}  // namespace

void DiaryWindow::Describe(Type<DiaryWindow>& type) {
  type.Extends<JournalWindow>()
      .Field("pageAnim", &DiaryWindow::pageAnim)
      .Field("bugAnim", &DiaryWindow::bugAnim)
      .Field("iconContent", &DiaryWindow::iconContent)
      .Field("leftPageText", &DiaryWindow::leftPageText)
      .Field("rightPageText", &DiaryWindow::rightPageText)
      .Field("leftContentLabel", &DiaryWindow::leftContentLabel)
      .Field("rightContentLabel", &DiaryWindow::rightContentLabel)
      .Field("playTween", &DiaryWindow::playTween)
      .Field("leftPageLabel", &DiaryWindow::leftPageLabel)
      .Field("rightPageLabel", &DiaryWindow::rightPageLabel)
      .Field("bugTween", &DiaryWindow::bugTween)
      .Method("PrePage", &DiaryWindow::PrePage)
      .Method("NextPage", &DiaryWindow::NextPage)
      .Method("ChangePage", static_cast<void (DiaryWindow::*)(int)>(&DiaryWindow::ChangePage))
      .Method("GotoFirstUnreadPage", &DiaryWindow::GotoFirstUnreadPage);
}

const std::vector<std::string>& DiaryWindow::CurDiaryBookPages() const {
  return Progress().unlockedDiaryPages;
}

bool DiaryWindow::IsCanShowBug() const {
  // With no pages at all curPage stays -1, and -1 + 1 equals a count of 0, so the last-page test
  // passes then too.
  return IsLastPage() && !Progress().HasAllDiaryBookPageFounded();
}

void DiaryWindow::OnCreate() {
  JournalWindow::OnCreate();
  // A change of user data sets curPage to -1, which is not a valid page, so the next show lays the
  // spread out afresh.
  UserData::On_UserDataChanged().Add(this, &DiaryWindow::ForgetSpread);
}

void DiaryWindow::OnButtonDownHandle(ButtonType type) {
  JournalWindow::OnButtonDownHandle(type);
  if (type == ButtonType::map) NextPage();
  if (type == ButtonType::dialy) PrePage();
}

void DiaryWindow::OnShowIng(const Values& args) {
  JournalWindow::OnShowIng(args);
  if (IsCurrentPageValid() && currentLanguageId == SerializeManager::Language()) return;
  currentLanguageId = LocalizationManager::CurrentLanguage();
  // Whatever was under way at the last close is replaced below, and will never finish.
  isPageRunning = false;
  SetCloseEnable(true);
  // A stored page beyond the present count falls back to the first. The lock has to be off by now,
  // or ChangePage would return without doing anything.
  ChangePage(Progress().viewPage < TotalCount() ? Progress().viewPage : 0, false);
  bugAnim.PlayAnimation(IsCanShowBug() ? kBugNormal : kBugEmpty, true);
}

void DiaryWindow::OnShowed() {
  JournalWindow::OnShowed();
  // ShowSpread tests for the pill only once the window is showed, so a spread laid out during the
  // opening gets its test here.
  CheckPill();
}

void DiaryWindow::PrePage() {
  if (CloseEnable()) ChangePage(curPage - 1);
}

void DiaryWindow::NextPage() {
  if (!CloseEnable()) return;
  // While pages are still to be found, the last spread answers with a shake of the worm. Once all
  // are found, ChangePage itself refuses the step past the end.
  IsCanShowBug() ? PlayBugThenRest(kBugShake) : ChangePage(curPage + 1);
}

void DiaryWindow::GotoFirstUnreadPage() {
  int unread = 0;
  while (unread < TotalCount() && Progress().IsDiaryPageReaded(CurDiaryBookPages()[unread]))
    ++unread;
  // If pages 0 to 3 are read and 4 is not, this opens 3. It opens 0 when the first page is unread
  // and also when none is.
  ChangePage(unread < TotalCount() ? std::max(unread - 1, 0) : 0, false);
}

void DiaryWindow::ChangePage(int page, bool useTween) {
  if (isPageRunning || page < 0 || page >= TotalCount()) return;
  const int previous = std::exchange(curPage, page);
  isPageRunning = true;
  // The viewed page is recorded as soon as the turn starts, so closing in mid-turn reopens on the
  // new one.
  Progress().ChangeDiaryViewPage(page);
  if (!useTween) return ShowSpread();
  playTween->PlayReverse();
  ShowBug(false);
  pageAnim.PlayAnimation(page < previous ? kTurnBack : kTurnForward, false,
                         {this, &DiaryWindow::FinishTurn});
}

void DiaryWindow::FinishTurn() {
  // Has to come before the test below, since it may start the pill animation and so take
  // CloseEnable away.
  ShowSpread();
  // While he eats the window cannot close, and only the end of that animation frees it.
  if (IsCanShowBug() && CloseEnable()) PlayBugThenRest(kBugBack);
}

void DiaryWindow::ShowSpread() {
  // Released before the validity test, because curPage may have been reset to -1 during the turn,
  // and returning with the lock on would block later turns.
  isPageRunning = false;
  if (!IsCurrentPageValid()) return;
  LayOutSpread();
  iconContent->SetActive(true);
  playTween->PlayForward();
  // Marked read before CheckPill, which asks whether the needed pages have been read and has to
  // count this one.
  Progress().SetPageAsReaded(CurDiaryBookPages()[curPage]);
  pageAnim.PlayAnimation(kPageNormal, true);
  if (IsShowed()) CheckPill();
  if (IsCanShowBug()) ShowBug(true);
}

void DiaryWindow::LayOutSpread() {
  const BookVO row = ConfigManager::bookCfg().GetData(CurDiaryBookPages()[curPage]);
  ShowAtPixelSize(*leftPageText, BookPicture(row.LeftPic));
  ShowAtPixelSize(*rightPageText, BookPicture(row.RightPic));
  UpdateLabelContent(leftContentLabel, row.LeftContent);
  UpdateLabelContent(rightContentLabel, row.RightContent);
  // Each spread carries two page numbers: curPage 3 gives 7 and 8.
  leftPageLabel->ChangeText(std::to_string(2 * curPage + 1));
  rightPageLabel->ChangeText(std::to_string(2 * curPage + 2));
}

void DiaryWindow::CheckPill() {
  if (!Progress().pillJustGet || !Progress().IsDiaryNeedReadPageAllRead()) return;
  Progress().SetPillAnimPlayed();
  ShowBug(true);
  SetCloseEnable(false);
  bugAnim.PlayAnimation(kBugEatPill, false, {this, &DiaryWindow::FinishPill});
}

void DiaryWindow::FinishPill() {
  bugAnim.PlayAnimation(kBugEmpty, true);
  SetCloseEnable(true);
}

void DiaryWindow::PlayBugThenRest(int anim) {
  bugAnim.PlayAnimation(anim, false, {this, [this] { bugAnim.PlayAnimation(kBugNormal, true); }});
}

void DiaryWindow::ShowBug(bool show) {
  // Replays the fade only when the state changes. The flag starts as true, so a first call to show
  // him plays nothing.
  if (std::exchange(isBugAlphaShow, show) != show) bugTween->Replay(show);
}

}  // namespace game
