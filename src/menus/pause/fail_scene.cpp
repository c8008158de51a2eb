#include "menus/pause/fail_scene.h"

#include "data/player/user_data.h"
#include "engine/ui/controls.h"
#include "gameplay/level/level_control.h"
#include "input_ui/config.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

constexpr float kPressedSeconds = 0.25f;

}  // namespace

void FailScene::Describe(Type<FailScene>& type) {
  type.Extends<ZubScene>()
      .Field("backLevel", &FailScene::backLevel)
      .Field("bgAnim", &FailScene::bgAnim)
      .Field("normalAnim", &FailScene::normalAnim)
      .Field("actAnim", &FailScene::actAnim)
      .Field("m_ReplayAgainBtn", &FailScene::m_ReplayAgainBtn)
      .Method("ReplayAgain", &FailScene::ReplayAgain);
}

void FailScene::OnActivateHandle() {
  ZubScene::OnActivateHandle();
  EnterFocus();
}

void FailScene::OnDeactivateHandle() {
  ZubScene::OnDeactivateHandle();
  ExitFocus();
}

void FailScene::OnShowIng(const Values& args) {
  ZubScene::OnShowIng(args);
  canControl = true;
  if (!skAnimCtl) skAnimCtl = std::make_unique<SKAnimCtl>(bgAnim);
  skAnimCtl->PlayAnimation(normalAnim, true);
  if (Config::DefaultDevice()) ZubTool::HoverObject(&m_ReplayAgainBtn->Owner());
}

void FailScene::OnButtonHandle(ButtonType type) {
  ZubScene::OnButtonHandle(type);
  if (type == ButtonType::confirm && ActiveAndEnabled()) StartRoutine(FakePress());
}

Routine FailScene::FakePress() {
  ZubTool::CleanHover();
  co_await Seconds{kPressedSeconds};
  ZubTool::HoverObject(&m_ReplayAgainBtn->Owner());
  ReplayAgain();
}

void FailScene::ReplayAgain() {
  if (!canControl) return;
  canControl = false;
  skAnimCtl->PlayAnimation(actAnim, false, {this, &FailScene::Replay});
}

void FailScene::Replay() {
  canControl = true;
  for (const GameId flag :
       {GameId::Dad_Out_Level31, GameId::BadEnding_Level31, GameId::GoodEnding_Level31}) {
    UserData::UnlockGame(flag, false);
  }
  for (const AnimationId animation : {AnimationId::Dad_Out_Level31, AnimationId::BadEnding_Level31,
                                      AnimationId::GoodEnding_Level31}) {
    UserData::AnimationPlayed(animation, false);
  }
  UserData::SetExtraData(ExtraKey::EndCountTime, 0);
  UserData::SynchronizeUserData();
  backLevel->TurnOn();
}

}  // namespace game
