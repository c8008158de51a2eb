// What the minor-protection kit remembers. It belongs to the device, not to a save.
#pragma once

#include <string>

#include "engine/io/stored_settings.h"
#include "game.h"

namespace game {

// Nothing here writes to disk but `SaveNow`.
class AntiSaveSystem {
 public:
  // The day of the last daily reset, "yyyy-MM-dd".
  static std::string PlayDay() { return GetString("PlayDay"); }
  static void SetPlayDay(const std::string& day) { SetString("PlayDay", day); }
  static int PlaySeconds() { return GetInt("PlaySeconds"); }
  static void SetPlaySeconds(int seconds) { SetInt("PlaySeconds", seconds); }
  // Of all days together.
  static int GuestPlaySeconds() { return GetInt("GuestPlaySeconds"); }
  static void SetGuestPlaySeconds(int seconds) { SetInt("GuestPlaySeconds", seconds); }
  // "yyyy-MM-dd" or "yy-MM-dd". Never log it.
  static std::string BirthDay() { return GetString("BirthDay"); }
  static void SetBirthDay(const std::string& day) { SetString("BirthDay", day); }
  static bool IsGuest() { return GetInt("IsGuest") == 1; }
  static void SetIsGuest(bool guest) { SetInt("IsGuest", guest ? 1 : 0); }
  static bool HasAgreePrivacy() { return GetInt("HasAgreePrivacy") == 1; }
  static void SetHasAgreePrivacy(bool agreed) { SetInt("HasAgreePrivacy", agreed ? 1 : 0); }
  // 1 to 12, without a year.
  static int PayMonth() { return GetInt("PayMonth"); }
  static void SetPayMonth(int month) { SetInt("PayMonth", month); }
  static int PayAmount() { return GetInt("PayAmount"); }
  static void SetPayAmount(int fen) { SetInt("PayAmount", fen); }

  static void SaveNow() { StoredSettings::Save(); }
  // Keeps the birthday and the payments.
  static void CleanPlayInfo();

  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static std::string ExchangeKey(const std::string& key) { return "AntiAddiction_" + key; }
};

}  // namespace game
