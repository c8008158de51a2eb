/*
 * Runs the login page. Showing the page, the login button and the confirm key lead to StartLogin,
 * which lets one attempt run at a time and hands the flow two callbacks. A failure returns the
 * page to its waiting state; a success sets up the player's data and language in a fixed order and
 * opens the menu. isInLogin decides which items UpdateItems shows.
 */
#include "startup/login/first_scene.h"

#include "data/player/game_sub_data.h"
#include "data/player/serialize_manager.h"
#include "data/player/user_data.h"
#include "data/save/save_data_manager.h"
#include "data/text/localization_manager.h"
#include "engine/ui/layout.h"
#include "gameplay/level/object_control.h"
#include "shell/screens/gui_control.h"
#include "startup/logic_module.h"

namespace game {

void FirstScene::Describe(Type<FirstScene>& type) {
  type.Extends<ZubScene>()
      .Field("waitItem", &FirstScene::waitItem)
      .Field("loginItem", &FirstScene::loginItem)
      .Field("damagedItem", &FirstScene::damagedItem)
      .Field("rightBottom", &FirstScene::rightBottom)
      .Method("ClickLoginBtn", &FirstScene::ClickLoginBtn);
}

void FirstScene::OnStart() {
  ZubScene::OnStart();
  if (rightBottom) ObjectControl::BindAnchorToCamera(*rightBottom);
}

void FirstScene::OnShowIng(const Values& args) {
  ZubScene::OnShowIng(args);
  // The flow is kept between attempts, since it remembers a damaged save for UpdateItems and for
  // the next try. It must exist before UpdateItems, which reads it while no login runs.
  if (!login) login = LoginFlow::CreateLoginFlow(false);
  UpdateItems();
  StartLogin();
}

void FirstScene::OnButtonDownHandle(ButtonType type) {
  ZubScene::OnButtonDownHandle(type);
  if (type == ButtonType::confirm) StartLogin();
}

void FirstScene::StartLogin() {
  if (isInLogin || !login) return;
  isInLogin = true;
  ExitFocus();
  UpdateItems();
  login->StartLogin({this, &FirstScene::LoginSuccess}, {this, &FirstScene::LoginFail});
}

void FirstScene::LoginFail(const std::string& reason) {
  isInLogin = false;
  UpdateItems();
  EnterFocus();  // So that a key or a pad can ask for the next attempt.
}

void FirstScene::LoginSuccess() {
  isInLogin = false;
  // Old cached values go first, so that the volumes and the language read below come from the save
  // just loaded.
  SerializeManager::CleanCache();
  LogicModule::CheckInit();
  UserData::SynchronizeUserData();
  LocalizationManager::Init(SerializeManager::Language(), LanguageId::None, LanguageId::English);
  SaveDataManager::Default().RegisterSubData(GameSubData::Instance());
  if (ObjectControl::instance()) ObjectControl::instance()->LoginSuccess();
  GUIControl::ChangeSceneUI(ScreenName::Menu);
}

void FirstScene::UpdateItems() {
  waitItem->SetActive(!isInLogin);
  loginItem->SetActive(isInLogin);
  if (damagedItem) damagedItem->SetActive(!isInLogin && login->FoundDamagedSave());
}

}  // namespace game
