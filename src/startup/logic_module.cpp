/*
 * Boots the game logic in two parts. CheckInit brings up sound, player state and tables, and the
 * splash and the login page call it too. OnInitHandle starts the minor-protection kit and then
 * keeps canvasDark in step with the kit's busy state.
 */
#include "startup/logic_module.h"

#include "compliance/anti_addiction_system.h"
#include "compliance/anti_setting.h"
#include "data/player/serialize_manager.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "input_ui/config.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {

void LogicModule::Describe(Type<LogicModule>& type) {
  type.Extends<ZubModule>().Field("canvasDark", &LogicModule::canvasDark);
}

void LogicModule::CheckInit() {
  // The flag holds the result of Init, so a sound start that failed is tried again at the next
  // call, while the block below is entered once whatever comes of it.
  if (!isAudioInited()) isAudioInited() = AudioCtrl::Init();
  if (!std::exchange(isInited(), true)) {
    UserData::Init();
    ConfigManager::Init();
  }
  Zub::SetMusicVolume(SerializeManager::MusicVolume());
  Zub::SetAudioVolume(SerializeManager::SoundVolume());
}

void LogicModule::OnInitHandle() {
  ZubModule::OnInitHandle();
  Config::SetStateThreshold(0.5f);
  const auto setting = AntiSetting::Instance();
  if (!setting) return;  // Logged; the kit stays off.
  if (setting->supportAntiAddictionSystem) {
    AntiAddictionSystem::StartSystemIfNecessary();
  } else {
    AntiAddictionSystem::StartPrivacy();
  }
  AntiAddictionSystem::OnBusyStateChanged().Add(this, &LogicModule::FollowKitBusyState);
  FollowKitBusyState();  // The consent window may be open already.
}

void LogicModule::FollowKitBusyState() {
  if (canvasDark) canvasDark->SetActive(AntiAddictionSystem::IsBusy());
}

}  // namespace game
