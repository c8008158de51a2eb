// The window that the title menu opens, on one of five pages: settings, credits, trophies, and the
// confirmations of a new game and of leaving.
#pragma once

#include <memory>
#include <vector>

#include "data/text/text_ids.h"
#include "engine/animation/animation_name.h"
#include "shell/screens/zub_window.h"

namespace engine {
class Button;
class Label;
class Skeleton;
class Slider;
}  // namespace engine

namespace game {

class ChangeSortingTrigger;
class GotoLevel;
class PlayUITweens;
class SceneLabel;
class SKAnimCtl;
class TrophyContent;
class ZubUINavigationItemExt;

class OptionWindow : public ZubWindow {
 public:
  // The window's one opening argument; without it, `Option`.
  ENGINE_MEMBER_ENUM(OpenType, Option, Credit, Trophy, NewGame, None, ExitGame);

  static void Describe(Type<OptionWindow>& type);

  OpenType CurOpenType() const { return curOpenType; }

  // Scene data calls this when the open animation ends; until then the window cannot close.
  void OpenFinish();
  void OnClose() { canChangePage = false; }
  void CloseMe() { CloseByBackKey(); }
  void CloseByBackKey() override;
  void ShowContent() { ShowContent(true); }
  void ShowContent(bool show);
  void CloseContent(bool useTween);

  void ChangeLanguageUp() { ChangeLanguage(-1); }
  void ChangeLanguageDown() { ChangeLanguage(1); }
  void ConfirmNewGame();
  void CancelNewGame() { CloseByBackKey(); }
  void ConfirmExit();
  // Makes a button that the pad has worked look pressed for a moment.
  void FakeButtonDown(Ref<Button> button);
  void TrophyTabChanged();

  Ref<Skeleton> skAnim;
  AnimationName openAnim, closeAnim;
  AnimationName openAnim_ScientTab, normalAnim_ScientTab, closeAnim_ScientTab;
  AnimationName openAnim_CatTab, normalAnim_CatTab, closeAnim_CatTab;
  AnimationName openAnim_AchiTab, normalAnim_AchiTab, closeAnim_AchTab;
  AnimationName emptyAnim;
  Ref<ChangeSortingTrigger> bottomSortingTrigger;
  Ref<PlayUITweens> showTween;
  Ref<Object> contentPanel, optionContent, creditContent, newGameContent, exitGameContent;
  Ref<TrophyContent> trophyContent;
  Ref<Slider> musicSlider, audioSlider;
  Ref<ZubUINavigationItemExt> musicSliderItem, audioSliderItem, languageUpItem, languageDownItem;
  Ref<Label> versionLabel;
  Ref<SceneLabel> languageLabel;
  Ref<GotoLevel> gotoLevel;
  Ref<Slider> m_ScientistSlider, m_AchievementSlider;  // The tabs' scroll bars.
  float m_slideSpeed = 0.1f;                           // Volume a second, by stick.
  Ref<Object> HarmoniousContent;                       // The language row.

 protected:
  void OnCreate() override;
  void OnShowIng(const Values& args) override;
  void OnShowed() override;
  void OnClosing() override;
  void OnClosed() override;
  void OnButtonHandle(ButtonType type) override;
  void OnMoveHandle(float hAxis, float vAxis) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;

 private:
  struct FrameAnims {
    const AnimationName &open, &normal, &close;
  };
  FrameAnims CurrentAnims() const;
  Ref<Object> PageOf(OpenType type) const;

  void UpdateOption();
  void UpdateLanguage();
  void ChangeLanguage(int step);
  void MusicChanged();
  void AudioChanged();
  void StartNewGame();
  void OnTrophyButton(ButtonType type);
  void OnTrophyAxisPress(bool left, bool right, bool up, bool down);

  bool needNewGame = false;
  std::shared_ptr<SKAnimCtl> skAnimCtl;
  bool isTurning = false;
  OpenType curOpenType = OpenType::None;
  std::vector<LanguageId> languageIds;
  bool canChangePage = false;
};

}  // namespace game
