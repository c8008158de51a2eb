/*
 * Loads the kit's settings asset on first use and hands out the same object from then on. Instance
 * and Required both go through Load and differ in how they treat a missing asset: one logs and
 * gives null, the other throws. The Describe methods tie the asset's field names to the members.
 */
#include "compliance/anti_setting.h"

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"

namespace game {

namespace {
constexpr const char* kMissing = "项目未设置AntiSetting";
// Empty until a load succeeds. The pointers and references given out point into it, so it must not
// be replaced while they are in use.
PerRun<std::optional<AntiSetting>> loaded;

const AntiSetting* Load() {
  // LoadAsset fills the object that emplace has just made. On failure it is dropped again, so no
  // half-filled settings get out and the next call tries once more.
  if (!loaded() && !LoadAsset("AntiSetting", loaded().emplace())) loaded().reset();
  return loaded() ? &*loaded() : nullptr;
}
}  // namespace

void AntiSetting::AntiPayRange::Describe(Type<AntiPayRange>& type) {
  type.Field("minAge", &AntiPayRange::minAge)
      .Field("maxAge", &AntiPayRange::maxAge)
      .Field("limitMoneyOnce", &AntiPayRange::limitMoneyOnce)
      .Field("limitMoneyMonth", &AntiPayRange::limitMoneyMonth);
}

void AntiSetting::AntiPaySetting::Describe(Type<AntiPaySetting>& type) {
  type.Field("limitSettings", &AntiPaySetting::limitSettings);
}

// A member left out here is not read from the asset and keeps its default. The strings are the
// asset's keys, so renaming one means changing the asset too.
void AntiSetting::Describe(Type<AntiSetting>& type) {
  type.Field("supportAntiAddictionSystem", &AntiSetting::supportAntiAddictionSystem)
      .Field("showPrivacy", &AntiSetting::showPrivacy)
      .Field("supportGuest", &AntiSetting::supportGuest)
      .Field("projectName", &AntiSetting::projectName)
      .Field("hasPayContent", &AntiSetting::hasPayContent)
      .Field("aboveAge", &AntiSetting::aboveAge)
      .Field("ageTipContent", &AntiSetting::ageTipContent)
      .Field("paySetting", &AntiSetting::paySetting)
      .Field("isHolidayUrl", &AntiSetting::isHolidayUrl)
      .Field("isRealIdUrl", &AntiSetting::isRealIdUrl)
      .Field("privacyTextUrl", &AntiSetting::privacyTextUrl)
      .Field("privacyPageUrl", &AntiSetting::privacyPageUrl)
      .Field("textFont", &AntiSetting::textFont)
      .Field("workdayLimitMinutes", &AntiSetting::workdayLimitMinutes)
      .Field("holidayLimitMinutes", &AntiSetting::holidayLimitMinutes)
      .Field("guestLimitMinutes", &AntiSetting::guestLimitMinutes)
      .Field("playHourMin", &AntiSetting::playHourMin)
      .Field("playHourMax", &AntiSetting::playHourMax)
      .Field("warningText", &AntiSetting::warningText)
      .Field("warningText_NoPay", &AntiSetting::warningText_NoPay)
      .Field("guestWarningText", &AntiSetting::guestWarningText)
      .Field("timeEndText", &AntiSetting::timeEndText)
      .Field("limitHourText", &AntiSetting::limitHourText)
      .Field("registerSuccessText_UnderAge", &AntiSetting::registerSuccessText_UnderAge)
      .Field("playTimeText", &AntiSetting::playTimeText)
      .Field("registerSuccessText", &AntiSetting::registerSuccessText)
      .Field("guestRegisterSuccessText", &AntiSetting::guestRegisterSuccessText)
      .Field("guestLoginText", &AntiSetting::guestLoginText);
}

// Logs on every call while the asset is missing, so it suits start-up checks better than code that
// runs each frame.
const AntiSetting* AntiSetting::Instance() {
  const AntiSetting* setting = Load();
  if (!setting) Log::Error("{}", kMissing);
  return setting;
}

const AntiSetting& AntiSetting::Required() {
  const AntiSetting* setting = Load();
  if (!setting) throw Error(kMissing);
  return *setting;
}

// "/isHoliday" gets the service's address in front; a full address, or an empty one, comes back
// unchanged.
std::string AntiSetting::Address(const std::string& url) {
  return url.starts_with('/') ? Device::ServiceUrl() + url : url;
}

}  // namespace game
