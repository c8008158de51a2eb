/*
 * Passes the kit's reads and writes to StoredSettings, with each key prefixed by ExchangeKey so
 * that it cannot collide with another setting of the same plain name.
 */
#include "compliance/anti_save_system.h"

namespace game {

// Also withdraws the privacy consent, so CheckShowPrivacy can ask again. The caller has to call
// SaveNow for the change to reach the disk.
void AntiSaveSystem::CleanPlayInfo() {
  SetPlayDay("");
  SetPlaySeconds(0);
  SetGuestPlaySeconds(0);
  SetIsGuest(false);
  SetHasAgreePrivacy(false);
}

std::string AntiSaveSystem::GetString(const std::string& key, const std::string& defaultValue) {
  return StoredSettings::GetString(ExchangeKey(key), defaultValue);
}

void AntiSaveSystem::SetString(const std::string& key, const std::string& value) {
  StoredSettings::SetString(ExchangeKey(key), value);
}

int AntiSaveSystem::GetInt(const std::string& key, int defaultValue) {
  return StoredSettings::GetInt(ExchangeKey(key), defaultValue);
}

void AntiSaveSystem::SetInt(const std::string& key, int value) {
  StoredSettings::SetInt(ExchangeKey(key), value);
}

float AntiSaveSystem::GetFloat(const std::string& key, float defaultValue) {
  return StoredSettings::GetFloat(ExchangeKey(key), defaultValue);
}

void AntiSaveSystem::SetFloat(const std::string& key, float value) {
  StoredSettings::SetFloat(ExchangeKey(key), value);
}

}  // namespace game
