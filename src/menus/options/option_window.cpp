#include "menus/options/option_window.h"

#include <algorithm>

#include "compliance/harmonious_message.h"
#include "data/player/serialize_manager.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/localization_manager.h"
#include "data/text/localization_tables.h"
#include "data/text/scene_label.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "gameplay/level/level_control.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "gameplay/triggers/scene_triggers.h"
#include "input_ui/navigation.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "menus/trophies/cat_tab.h"
#include "menus/trophies/scientist_tab.h"
#include "menus/trophies/trophy_content.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

constexpr const char* kVersion = "V20200605";
constexpr float kDeadZone = 0.3f;
constexpr float kPressedSeconds = 0.25f;
constexpr float kScientistScrollStep = 0.2f;
constexpr float kAchievementScrollStep = 0.1f;
constexpr int kCatSeeds = 100;

Routine ShowPress(Ref<Button> button) {
  button->SetState(Button::State::Pressed);
  co_await Seconds{kPressedSeconds};
  button->SetState(Button::State::Hover);
}

// A scroll bar is fully shown exactly while there is something to scroll.
void Scroll(Slider& bar, bool up, float step) {
  if (bar.Alpha() == 1) bar.SetValue(bar.Value() + (up ? -step : step));
}

}  // namespace

void OptionWindow::Describe(Type<OptionWindow>& type) {
  type.Extends<ZubWindow>()
      .Field("skAnim", &OptionWindow::skAnim)
      .Field("openAnim", &OptionWindow::openAnim)
      .Field("closeAnim", &OptionWindow::closeAnim)
      .Field("openAnim_ScientTab", &OptionWindow::openAnim_ScientTab)
      .Field("normalAnim_ScientTab", &OptionWindow::normalAnim_ScientTab)
      .Field("closeAnim_ScientTab", &OptionWindow::closeAnim_ScientTab)
      .Field("openAnim_CatTab", &OptionWindow::openAnim_CatTab)
      .Field("normalAnim_CatTab", &OptionWindow::normalAnim_CatTab)
      .Field("closeAnim_CatTab", &OptionWindow::closeAnim_CatTab)
      .Field("openAnim_AchiTab", &OptionWindow::openAnim_AchiTab)
      .Field("normalAnim_AchiTab", &OptionWindow::normalAnim_AchiTab)
      .Field("closeAnim_AchTab", &OptionWindow::closeAnim_AchTab)
      .Field("emptyAnim", &OptionWindow::emptyAnim)
      .Field("bottomSortingTrigger", &OptionWindow::bottomSortingTrigger)
      .Field("showTween", &OptionWindow::showTween)
      .Field("contentPanel", &OptionWindow::contentPanel)
      .Field("optionContent", &OptionWindow::optionContent)
      .Field("creditContent", &OptionWindow::creditContent)
      .Field("trophyContent", &OptionWindow::trophyContent)
      .Field("newGameContent", &OptionWindow::newGameContent)
      .Field("exitGameContent", &OptionWindow::exitGameContent)
      .Field("musicSlider", &OptionWindow::musicSlider)
      .Field("audioSlider", &OptionWindow::audioSlider)
      .Field("musicSliderItem", &OptionWindow::musicSliderItem)
      .Field("audioSliderItem", &OptionWindow::audioSliderItem)
      .Field("languageUpItem", &OptionWindow::languageUpItem)
      .Field("languageDownItem", &OptionWindow::languageDownItem)
      .Field("versionLabel", &OptionWindow::versionLabel)
      .Field("languageLabel", &OptionWindow::languageLabel)
      .Field("gotoLevel", &OptionWindow::gotoLevel)
      .Field("m_ScientistSlider", &OptionWindow::m_ScientistSlider)
      .Field("m_AchievementSlider", &OptionWindow::m_AchievementSlider)
      .Field("m_slideSpeed", &OptionWindow::m_slideSpeed)
      .Field("HarmoniousContent", &OptionWindow::HarmoniousContent)
      .Method("OpenFinish", &OptionWindow::OpenFinish)
      .Method("OnClose", &OptionWindow::OnClose)
      .Method("CloseMe", &OptionWindow::CloseMe)
      .Method("ShowContent", static_cast<void (OptionWindow::*)()>(&OptionWindow::ShowContent))
      .Method("CloseContent", &OptionWindow::CloseContent)
      .Method("ChangeLanguageUp", &OptionWindow::ChangeLanguageUp)
      .Method("ChangeLanguageDown", &OptionWindow::ChangeLanguageDown)
      .Method("ConfirmNewGame", &OptionWindow::ConfirmNewGame)
      .Method("CancelNewGame", &OptionWindow::CancelNewGame)
      .Method("ConfirmExit", &OptionWindow::ConfirmExit)
      .Method("FakeButtonDown", &OptionWindow::FakeButtonDown)
      .Method("TrophyTabChanged", &OptionWindow::TrophyTabChanged);
}

void OptionWindow::OnCreate() {
  ZubWindow::OnCreate();
  musicSlider->onChange.Add({this, &OptionWindow::MusicChanged});
  audioSlider->onChange.Add({this, &OptionWindow::AudioChanged});
  if (HarmoniousMessage::isHarmonious()) {
    HarmoniousContent->SetActive(false);
  } else {
    for (const LanguageVO& row : LocalizationManager::LanguageCfg().GetConfigList()) {
      languageIds.push_back(row.languageId);
    }
  }
  versionLabel->SetText(kVersion);
}

void OptionWindow::OnShowIng(const Values& args) {
  ZubWindow::OnShowIng(args);
  needNewGame = false;
  const auto asked = args.empty() ? OpenType::Option : args[0].As<OpenType>();
  if (!asked) Log::Error("设置窗口的打开参数不是页面");
  curOpenType = asked.value_or(OpenType::Option);
  ShowContent(false);
  if (!skAnimCtl) skAnimCtl = std::make_shared<SKAnimCtl>(skAnim);
}

void OptionWindow::OnShowed() {
  ZubWindow::OnShowed();
  if (bottomSortingTrigger) bottomSortingTrigger->TurnOn();
  isTurning = true;
  skAnimCtl->PlayAnimation(CurrentAnims().open, false);
}

void OptionWindow::OpenFinish() {
  canChangePage = true;
  isTurning = false;
  ShowContent(true);
}

void OptionWindow::CloseByBackKey() {
  if (isTurning) return;
  ShowContent(false);
  skAnimCtl->PlayAnimation(CurrentAnims().close, false, {this, &OptionWindow::CloseScreen});
}

void OptionWindow::OnClosing() {
  ZubWindow::OnClosing();
  ShowContent(false);
}

void OptionWindow::OnClosed() {
  ZubWindow::OnClosed();
  if (needNewGame) StartNewGame();
  Zub::ShowMenuFinger();
}

OptionWindow::FrameAnims OptionWindow::CurrentAnims() const {
  if (curOpenType != OpenType::Trophy) return {openAnim, emptyAnim, closeAnim};
  if (trophyContent->IsScientistTab()) {
    return {openAnim_ScientTab, normalAnim_ScientTab, closeAnim_ScientTab};
  }
  if (trophyContent->IsCatTab()) return {openAnim_CatTab, normalAnim_CatTab, closeAnim_CatTab};
  return {openAnim_AchiTab, normalAnim_AchiTab, closeAnim_AchTab};
}

void OptionWindow::TrophyTabChanged() {
  if (curOpenType == OpenType::Trophy) skAnimCtl->PlayAnimation(CurrentAnims().normal, false);
}

Ref<Object> OptionWindow::PageOf(OpenType type) const {
  switch (type) {
    case OpenType::Option: return optionContent;
    case OpenType::Credit: return creditContent;
    case OpenType::Trophy: return &trophyContent->Owner();
    case OpenType::NewGame: return newGameContent;
    case OpenType::ExitGame: return exitGameContent;
    default: return nullptr;
  }
}

void OptionWindow::ShowContent(bool show) {
  contentPanel->SetActive(show);
  for (const OpenType type : EnumValues<OpenType>()) {
    if (const Ref<Object> page = PageOf(type)) page->SetActive(show && type == curOpenType);
  }
  if (!show) return;
  if (curOpenType == OpenType::Option) UpdateOption();
  if (curOpenType == OpenType::Trophy) {
    m_ScientistSlider->SetValue(0);
    trophyContent->Show();
  }
  showTween->PlayTweens(true);
}

void OptionWindow::CloseContent(bool useTween) {
  if (useTween) {
    showTween->PlayTweens(false);
  } else {
    ShowContent(false);
  }
}

void OptionWindow::UpdateOption() {
  musicSlider->SetValueQuietly(SerializeManager::MusicVolume());
  audioSlider->SetValueQuietly(SerializeManager::SoundVolume());
  UpdateLanguage();
}

void OptionWindow::MusicChanged() {
  SerializeManager::SetMusicVolume(musicSlider->Value());
  Zub::SetMusicVolume(SerializeManager::MusicVolume());
}

void OptionWindow::AudioChanged() {
  SerializeManager::SetSoundVolume(audioSlider->Value());
  Zub::SetAudioVolume(SerializeManager::SoundVolume());
}

void OptionWindow::UpdateLanguage() {
  const LanguageVO row =
      LocalizationManager::GetLanguageConfig(LocalizationManager::CurrentLanguage());
  if (!row.displayName.empty()) languageLabel->ChangeText(row.displayName);
  ConfigManager::UpdataLanguage();
}

void OptionWindow::ChangeLanguage(int step) {
  if (languageIds.empty()) return;
  const auto current =
      std::find(languageIds.begin(), languageIds.end(), LocalizationManager::CurrentLanguage());
  auto index = (current == languageIds.end() ? -1 : current - languageIds.begin()) + step;
  if (index < 0) index = std::ssize(languageIds) - 1;
  if (index >= std::ssize(languageIds)) index = 0;
  SerializeManager::SetLanguage(languageIds[index]);
  UpdateLanguage();
}

void OptionWindow::ConfirmNewGame() {
  needNewGame = true;
  CloseByBackKey();
}

void OptionWindow::StartNewGame() {
  UserData::DeleteGameData();
  UserData::SetRandomCatSeed(Random::Shared().Range(0, kCatSeeds));
  gotoLevel->level = "Story1";
  gotoLevel->TurnOn();
}

void OptionWindow::ConfirmExit() { ZubTool::Quit(); }

void OptionWindow::FakeButtonDown(Ref<Button> button) {
  AudioCtrl::PlaySound("Button_Physics");
  if (ActiveAndEnabled()) StartRoutine(ShowPress(button));
}

void OptionWindow::OnButtonHandle(ButtonType type) {
  ZubWindow::OnButtonHandle(type);
  // Until a page shows, the cursor still rests on the title menu.
  if (!contentPanel->ActiveSelf()) return;
  if (curOpenType == OpenType::Trophy) return OnTrophyButton(type);
  if (curOpenType == OpenType::Credit || type != ButtonType::confirm) return;
  if (const auto item = ZubNavigationControl::CurrentHoverItem()) item->Owner().Send("OnConfirm");
}

void OptionWindow::OnTrophyButton(ButtonType type) {
  if (type == ButtonType::confirm && trophyContent->IsCatTab()) {
    trophyContent->catTab->HandledConfirm();
  }
  if ((type == ButtonType::map || type == ButtonType::dialy) && canChangePage) {
    trophyContent->NavigationTab();
  }
}

void OptionWindow::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  ZubWindow::OnAxisPressHandle(left, right, up, down);
  if (!contentPanel->ActiveSelf()) return;
  switch (curOpenType) {
    case OpenType::Option: return ZubNavigationControl::Move(left, right, up, down);
    case OpenType::NewGame:
    case OpenType::ExitGame: return ZubNavigationControl::Move(left, right, false, false);
    case OpenType::Trophy: return OnTrophyAxisPress(left, right, up, down);
    default: return;
  }
}

void OptionWindow::OnTrophyAxisPress(bool left, bool right, bool up, bool down) {
  if (trophyContent->IsCatTab()) {
    if (left || right) trophyContent->catTab->CheckChangePage(left);
    ZubNavigationControl::Move(left, right, up, down);
  } else if (!trophyContent->IsScientistTab()) {
    if (up || down) Scroll(*m_AchievementSlider, up, kAchievementScrollStep);
  } else if (left || right) {
    ScientistTab& tab = *trophyContent->scientistTab;
    if ((left ? tab.leftBtn : tab.rightBtn)->ActiveSelf()) AudioCtrl::PlaySound("Button_Trophy");
    left ? tab.PrePage() : tab.NextPage();
  } else if (up || down) {
    Scroll(*m_ScientistSlider, up, kScientistScrollStep);
  }
}

// The sliders hang downwards, so down is louder.
void OptionWindow::OnMoveHandle(float hAxis, float vAxis) {
  ZubWindow::OnMoveHandle(hAxis, vAxis);
  if (std::abs(vAxis) < kDeadZone || !musicSliderItem || !audioSliderItem) return;
  const bool music = ZubNavigationControl::IsHover(musicSliderItem);
  if (!music && !ZubNavigationControl::IsHover(audioSliderItem)) return;
  Slider& slider = music ? *musicSlider : *audioSlider;
  slider.SetValue(slider.Value() + (vAxis < 0 ? m_slideSpeed : -m_slideSpeed) * Time::Delta());
}

}  // namespace game
