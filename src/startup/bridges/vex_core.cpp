/*
 * Passes sign-in to the host and turns its answer about the player's age into a birthday for the
 * minor-protection kit.
 */
#include "startup/bridges/vex_core.h"

#include <cctype>

#include "compliance/anti_addiction_system.h"
#include "compliance/anti_save_system.h"
#include "engine/core/strings.h"
#include "engine/platform/clock.h"
#include "engine/platform/host_bridge.h"

namespace game {
namespace {

constexpr int kAdultAge = 24, kMinorAge = 12;

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

void VexCore::Describe(Type<VexCore>& type) {
  type.Extends<Component>()
      .Field("isAdult", &VexCore::isAdult)
      .Method("LoginIn", &VexCore::LoginIn)
      .Method("GetIsAdultFromVex", &VexCore::GetIsAdultFromVex);
}

void VexCore::LoginIn() { HostBridge::Call("CallLoginIn"); }

void VexCore::GetIsAdultFromVex(const std::string& isAdultStr) {
  std::string answer(Trim(isAdultStr));
  // The cast matters: tolower is undefined for the negative char values that non-ASCII bytes can
  // have.
  for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Any other text leaves isAdult and the stored birthday as they were.
  if (answer != "true" && answer != "false") return Log::Error("安卓端传入 isAdult 参数错误");
  isAdult = answer == "true";
  Log::Info("玩家是否为成年人:{}", Text(isAdult));
  Log::Info("是否注册实名:{}", Text(AntiAddictionSystem::Instance()->IsRegistered()));
  UpdateAntiSettings();
}

void VexCore::UpdateAntiSettings() {
  DateTime birthday = LocalClock::Now();
  // On 2024-02-29 an adult gets 2000-02-29 and a minor 2012-02-29. Both ages are multiples of
  // four, so a leap day normally lands on another.
  birthday.year -= isAdult ? kAdultAge : kMinorAge;
  AntiSaveSystem::SetBirthDay(birthday.Format("yyyy-MM-dd"));
  AntiSaveSystem::SaveNow();
  Log::Info("更新防沉迷系统: 是否为成年人：{}", Text(isAdult));
  AntiAddictionSystem::Instance()->CheckDay();
}

}  // namespace game
