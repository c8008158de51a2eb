/*
 * Runs the title menu, whose entries either load a level through gotoLevel or open a page of the
 * Option window. Clicks, confirm and back keys end in the same entry methods, and IsBusy turns
 * them down while an earlier choice is still being carried out. Hovering goes through SelectEntry,
 * which stores the chosen height in cacheBtnPos for the mark line and the hand. MenuFingerAnim
 * reports the end of a turn by callback, and OpenOptions opens its window from there. The finger
 * comes back when Zub's On_ShowFingerHandle event arrives.
 */
#include "menus/title/menu_scene.h"

#include "compliance/anti_addiction_system.h"
#include "compliance/anti_setting.h"
#include "compliance/harmonious_message.h"
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/localization_manager.h"
#include "engine/animation/tweens.h"
#include "engine/platform/device.h"
#include "engine/platform/host_bridge.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_camera.h"
#include "gameplay/level/level_control.h"
#include "input_ui/alert_window.h"
#include "input_ui/config.h"
#include "input_ui/navigation.h"
#include "shell/app/zub_manager.h"
#include "shell/screens/gui_control.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

// French and Spanish share one picture, and a language with no case here gets the English one.
const char* TitlePicture(LanguageId language) {
  switch (language) {
    case LanguageId::Chinese: return "name_cn";
    case LanguageId::French:
    case LanguageId::Spanish: return "name_es_fr";
    case LanguageId::Japanese: return "name_jp";
    case LanguageId::Korean: return "name_ko";
    default: return "name_en";
  }
}

}  // namespace

void MenuFingerAnim::Describe(Type<MenuFingerAnim>& type) {
  type.Extends<BaseObject>()
      .Field("fingerAnim", &MenuFingerAnim::fingerAnim)
      .Field("fingerOpenAnim", &MenuFingerAnim::fingerOpenAnim)
      .Field("fingerCloseAnim", &MenuFingerAnim::fingerCloseAnim)
      .Field("fingerEmptyAnim", &MenuFingerAnim::fingerEmptyAnim)
      .Field("fingerNormalAnim", &MenuFingerAnim::fingerNormalAnim);
}

// The controller is built on fingerAnim, so that field must be filled in before creation.
// FingerShow and FingerClose use the controller without a test.
void MenuFingerAnim::OnCreate() {
  BaseObject::OnCreate();
  skAnimCtl = std::make_unique<SKAnimCtl>(fingerAnim);
}

// The callback is stored and isTurning raised before the animation starts, since its end leads to
// Settle, which uses both. A further call during the turn replaces the callback that is waiting.
void MenuFingerAnim::FingerShow(Callback<> finishHandle) {
  showFinishHandle = std::move(finishHandle);
  isTurning = true;
  skAnimCtl->PlayAnimation(fingerOpenAnim, false, {this, &MenuFingerAnim::ShowFinish});
}

// isShow stays as it was until the closing animation ends, so during the turn IsTurning is the one
// to ask.
void MenuFingerAnim::FingerClose(Callback<> finishHandle) {
  closeFinishHandle = std::move(finishHandle);
  isTurning = true;
  skAnimCtl->PlayAnimation(fingerCloseAnim, false, {this, &MenuFingerAnim::CloseFinish});
}

// Both ends of a turn meet here. The flags and the resting animation are set before the callback
// runs, so the callback finds IsTurning false and may start another turn.
void MenuFingerAnim::Settle(bool shown, const AnimationName& resting, Callback<>& finishHandle) {
  isShow = shown;
  isTurning = false;
  skAnimCtl->PlayAnimation(resting, true);
  // The member is emptied before the call, so a callback runs once, and one that starts a new turn
  // can store its successor without having it wiped. With the default argument the callback is
  // empty and is still called here.
  std::exchange(finishHandle, {})();
}

void MenuNode::Describe(Type<MenuNode>& type) {
  type.Extends<Component>().Field("sceneName", &MenuNode::sceneName);
}

void MenuScene::Describe(Type<MenuScene>& type) {
  type.Extends<ZubScene>()
      .Field("handTween", &MenuScene::handTween)
      .Field("markLine", &MenuScene::markLine)
      .Field("gotoLevel", &MenuScene::gotoLevel)
      .Field("fingerAnim", &MenuScene::fingerAnim)
      .Field("nameSp", &MenuScene::nameSp)
      .Field("healthObj", &MenuScene::healthObj)
      .Field("continueBtn", &MenuScene::continueBtn)
      .Field("continueNavItem", &MenuScene::continueNavItem)
      .Field("antiPrivacyBtn", &MenuScene::antiPrivacyBtn)
      .Field("serviceContactObj", &MenuScene::serviceContactObj)
      .Method("StartGame", &MenuScene::StartGame)
      .Method("ContinueGame", &MenuScene::ContinueGame)
      .Method("ClickSetting", &MenuScene::ClickSetting)
      .Method("ClickTrophy", &MenuScene::ClickTrophy)
      .Method("ClickCredit", &MenuScene::ClickCredit)
      .Method("ClickExitGame", &MenuScene::ClickExitGame)
      .Method("ClickSecret", &MenuScene::ClickSecret)
      .Method("ConfirmExit", &MenuScene::ConfirmExit)
      .Method("ShowNoOpen", &MenuScene::ShowNoOpen)
      .Method("ClickAntiBtn", &MenuScene::ClickAntiBtn)
      .Method("AndroidExit", &MenuScene::AndroidExit)
      .Method("BtnSelect", &MenuScene::BtnSelect)
      .Method("OnBtnSelect", &MenuScene::OnBtnSelect);
}

// healthObj and serviceContactObj may be left unset in the scene, but markLine may not. On mobile
// the line is only hidden: SelectEntry still reads its x.
void MenuScene::OnCreate() {
  ZubScene::OnCreate();
  if (healthObj) healthObj->SetActive(false);
  if (serviceContactObj) serviceContactObj->SetActive(false);
  if (Device::IsMobile()) markLine->SetActive(false);
}

void MenuScene::OnActivateHandle() {
  ZubScene::OnActivateHandle();
  ListenWhileEnabled(Zub::On_ShowFingerHandle(), &MenuScene::OnShowFingerHandle);
  ListenWhileEnabled(ConfigManager::On_LanguageChanged(), &MenuScene::OnLanguageChanged);
  ListenWhileEnabled(UserData::On_UserDataChanged(), &MenuScene::OnUserDataChanged);
  // A language change made while this was disabled was not heard, so the title picture is brought
  // up to date by hand.
  OnLanguageChanged();
}

// What it listens to while enabled goes by itself.
void MenuScene::OnDeactivateHandle() { ZubScene::OnDeactivateHandle(); }

// The continue entry is refreshed at each showing as well as on the data event, which is heard
// only while enabled. EnterFocus here is paired with ExitFocus in OnClosing.
void MenuScene::OnShowIng(const Values& args) {
  ZubScene::OnShowIng(args);
  UpdateBtnState();
  EnterFocus();
}

void MenuScene::OnShowed() {
  ZubScene::OnShowed();
  antiPrivacyBtn->SetActive(HarmoniousMessage::isHarmonious() &&
                            AntiSetting::Required().showPrivacy);
}

void MenuScene::OnClosing() {
  ZubScene::OnClosing();
  ExitFocus();
}

// The button and its navigation item are switched together, so that pointer and keys agree on
// whether a saved game can be continued.
void MenuScene::UpdateBtnState() {
  const bool saved = GameSubData::Instance().gameData.hasGameData;
  continueBtn->SetEnabled(saved);
  continueNavItem->SetEnabled(saved);
}

void MenuScene::OnLanguageChanged() {
  nameSp->SetPictureNamed(TitlePicture(LocalizationManager::CurrentLanguage()));
  // This follows the change of picture, so that the size is taken from the new one.
  nameSp->UsePixelSize();
}

// Confirm is passed on as an OnConfirm message to the hovered item's object; with nothing hovered,
// just the sound plays. Back leads to the exit page except on consoles, where it is ignored here.
void MenuScene::OnButtonHandle(ButtonType type) {
  ZubScene::OnButtonHandle(type);
  if (type == ButtonType::confirm) {
    AudioCtrl::PlaySound("Button_Click");
    if (const auto item = ZubNavigationControl::CurrentHoverItem()) item->Owner().Send("OnConfirm");
  } else if (type == ButtonType::back && !Config::IsRunOnConsole()) {
    ClickExitGame();
  }
}

void MenuScene::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  ZubScene::OnAxisPressHandle(left, right, up, down);
  ZubNavigationControl::Move(left, right, up, down);
}

// A fade stops clicks but not keys, and a window asked for then would open over the level.
bool MenuScene::IsBusy() const {
  // IsTurning covers the wait between FingerClose and its window. A second entry taken in that
  // time would replace the callback, and the first window would not open.
  return fingerAnim->IsTurning() || gotoLevel->IsTurnOn() ||
         ZubManager::Current()->IsCameraFadeDark();
}

// The save is tested here too, since the method is registered by name and need not be reached
// through the disabled button.
void MenuScene::ContinueGame() {
  if (!GameSubData::Instance().gameData.hasGameData || IsBusy()) return;
  const std::string level = UserData::LevelToContinue();
  // The last story is not told twice: play goes on in the room that it ends in.
  LoadLevel(level == "Story4" ? "16" : level);
}

void MenuScene::ClickSecret() {
  if (!IsBusy()) LoadLevel("Secret");
}

// The name must be in place before TurnOn. There is no IsBusy test here, so callers make it first;
// once on, gotoLevel itself keeps IsBusy true.
void MenuScene::LoadLevel(std::string level) {
  gotoLevel->level = std::move(level);
  gotoLevel->TurnOn();
}

// The hand's slide is stopped so that it stands still while the finger closes. The window opens in
// the finish callback, long after this returns, so page is captured by value.
void MenuScene::OpenOptions(OptionWindow::OpenType page) {
  if (IsBusy()) return;
  StopHandTween();
  fingerAnim->FingerClose([page] { GUIControl::OpenWindow(ScreenName::Option, false, {page}); });
}

// Quits at once, without asking IsBusy. ClickExitGame is the entry that opens a page first.
void MenuScene::ConfirmExit() { ZubTool::Quit(); }

void MenuScene::ShowNoOpen() { AlertWindow::Show("暂未开放", AlertButtonType::confirm); }

void MenuScene::ClickAntiBtn() { AntiAddictionSystem::Instance()->ShowPrivacy(); }

void MenuScene::AndroidExit(const std::string& callName) { HostBridge::Call(callName); }

// With nothing under the pointer, the mark and the hand stay at the last entry.
void MenuScene::BtnSelect() {
  if (const Ref<Object> entry = EventCamera::Hovered()) SelectEntry(*entry);
}

void MenuScene::OnBtnSelect() {
  if (const auto item = ZubNavigationControl::CurrentHoverItem()) SelectEntry(item->Owner());
}

// Takes the entry's height but keeps the line's own x. With an entry at (120, -40) and the line at
// x 300, the line goes to (300, -40) and the hand to y -40 at its own x. These are local
// positions, so entries, line and hand need parents with a common vertical origin.
void MenuScene::SelectEntry(const Object& entry) {
  cacheBtnPos = entry.LocalPosition();
  cacheBtnPos.x = markLine->LocalPosition().x;
  markLine->SetLocalPosition(cacheBtnPos);
  MoveHand(cacheBtnPos, true);
}

void MenuScene::MoveHand(Vec3 pos, bool useTween) {
  Object& hand = handTween->Owner();
  const Vec3 goal{hand.LocalPosition().x, pos.y, 0};
  if (!useTween) return hand.SetLocalPosition(goal);
  // Starting from where the hand is now lets a change of entry in mid-slide go on without a jump.
  handTween->from = hand.LocalPosition();
  handTween->to = goal;
  ZubTool::ReplayUITween(handTween, true);
}

// This can leave the hand between two entries; OnShowFingerHandle later sets it right.
void MenuScene::StopHandTween() { handTween->SetEnabled(false); }

// The hand is put at the cached entry first, without a slide, so that the finger opens in its
// proper place.
void MenuScene::OnShowFingerHandle() {
  MoveHandToCachePos();
  fingerAnim->FingerShow();
}

}  // namespace game
