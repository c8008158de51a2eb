// The diary: the unlocked pages as an open book, with a bookworm on the last spread who eats the
// pills that unlock more.
#pragma once

#include <string>
#include <vector>

#include "data/text/text_ids.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "menus/journal/journal_window.h"

namespace game {

class PlayUITweens;
class ZubTweenAlpha;

class DiaryWindow : public JournalWindow {
 public:
  static void Describe(Type<DiaryWindow>& type);

  void PrePage();
  void NextPage();
  void ChangePage(int page) { ChangePage(page, true); }
  void ChangePage(int page, bool useTween);
  // Opens the spread before the first unread one.
  void GotoFirstUnreadPage();

  const std::vector<std::string>& CurDiaryBookPages() const;
  int TotalCount() const { return static_cast<int>(CurDiaryBookPages().size()); }
  bool IsLastPage() const { return curPage + 1 == TotalCount(); }
  bool IsCurrentPageValid() const { return curPage >= 0 && curPage < TotalCount(); }
  bool IsCanShowBug() const;

  MuliSkAnimParam pageAnim;  // Normal, turn back, turn forward.
  MuliSkAnimParam bugAnim;   // Normal, back, eat pill, empty, shake.
  Ref<Object> iconContent;
  Ref<Graphic> leftPageText, rightPageText;  // The pictures.
  Ref<SceneLabel> leftContentLabel, rightContentLabel;
  Ref<PlayUITweens> playTween;
  Ref<SceneLabel> leftPageLabel, rightPageLabel;
  Ref<ZubTweenAlpha> bugTween;

 protected:
  void OnCreate() override;
  void OnButtonDownHandle(ButtonType type) override;
  void OnShowIng(const Values& args) override;
  void OnShowed() override;

 private:
  void ForgetSpread() { curPage = -1; }
  void FinishTurn();
  void ShowSpread();
  void LayOutSpread();
  void CheckPill();
  void FinishPill();
  void PlayBugThenRest(int anim);
  void ShowBug(bool show);

  bool isPageRunning = false;
  int curPage = -1;
  bool isBugAlphaShow = true;
  LanguageId currentLanguageId = LanguageId::None;
};

}  // namespace game
