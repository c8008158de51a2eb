// The photo album: one page for each photo, a jigsaw until it is whole and then the photo with its
// story. When the last is whole the album plays its ending, once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "menus/journal/journal_window.h"

namespace game {

class PhotoPieceGame;
struct PhotoVO;
class PhotoWindowEffect;
class PlayUITweens;
class TweenValue;

class PhotoWindow : public JournalWindow {
 public:
  static void Describe(Type<PhotoWindow>& type);

  static constexpr int IntroPageCount = 3;
  // Raised when a photo's completion effect has ended.
  static inline PerRun<CallbackList<>> unlockPhotoCallback;

  // Opens the page of the room that the hero is in.
  void UpdateOpenData();
  // Dropped, callback and all, during a turn or a completion effect.
  void ChangePage(int page, bool useTween = true, Callback<> callback = {});
  void PrePage() { Turn(-1); }
  void NextPage() { Turn(1); }
  // First drops a piece that the pad holds.
  void CloseByBackKey() override;

  static const std::vector<PhotoVO>& PhotoPages();
  static int TotalCount();
  bool IsLastPage() const { return curPage + 1 == TotalCount(); }
  bool IsCurrentPageValid() const { return curPage >= 0 && curPage < TotalCount(); }

  // Messages from the jigsaw.
  void PieceGameUnlock();
  void PhotoUnlockEffectFinish();

  // The ending. Its text pages are -1, -2 and -3.
  void CheckAllPhotoUnlock();
  void PlayAllUnlockEffect();
  void SetCurPageEnd() { curPage = TotalCount() - 1; }
  void ChangeAfterPage(int page, Callback<> callback);
  void PlayCloseBookAnim(Callback<> callback);
  void PlayAllUnlockEffectFinish();

  MuliSkAnimParam pageAnim;  // Idle, turn back, turn forward, turn to the last text page, close.
  Ref<Object> iconContent, emptyContent;
  Ref<SceneLabel> rightContentLabel;
  Ref<PlayUITweens> playTween;
  Ref<SceneLabel> leftPageLabel, rightPageLabel;
  Ref<PhotoPieceGame> pieceGame;
  Ref<Object> leftBtn, rightBtn, beforeContent, afterContent;
  Ref<SceneLabel> leftLabel_after, rightLabel_after;
  float effect_flipPageTimeScale = 5;
  Ref<TweenValue> timeControl;  // Its value becomes the time scale, so it must end at 1.
  float introPagePlayTime = 5;

 protected:
  void OnShowIng(const Values& args) override;
  void OnShowed() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonDownHandle(ButtonType type) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
  void OnMoveHandle(float hAxis, float vAxis) override;

 private:
  void Turn(int direction);
  void OnUnlockPhotoPiece(const std::string& pieceId) { UpdateOpenData(); }
  void ChangePageContent(int page);
  void ShowLabelContent(bool show, bool useTween);
  void ShowContent(bool show, bool useTween);
  void PlayNormalAnim();
  void PageAnimFinish() { PlayNormalAnim(); }
  void ShowAfterPage(int page);

  bool isPageRunning = false;
  bool isPlayingAllUnlockEffect = false;
  bool isCheckingPhoto = false;
  int curPage = -1;
  Callback<> changePageFinish;
  std::shared_ptr<PhotoWindowEffect> ending_;
};

}  // namespace game
