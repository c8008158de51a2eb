// Ages, Chinese names and resident identity numbers (18 characters by GB 11643, or the older 15).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"
#include "game.h"

namespace game {

class AntiUtil {
 public:
  // "yyyy-MM-dd", or "yy-MM-dd" for 19yy. None unless it is a real day.
  static std::optional<DateTime> ParseBirthday(std::string_view text);
  static int GetAge(const DateTime& birthday);
  static bool IsBeyondAge(const DateTime& birthday, int age) { return GetAge(birthday) >= age; }
  static float MinutesToHour(int minutes) { return static_cast<float>(minutes) / 60; }

  static bool ContainChinese(std::string_view text);
  static bool IsChineseName(std::string_view text);

  static bool CheckIDCard(std::string_view id) { return CheckIDCard18(id) || CheckIDCard15(id); }
  static bool CheckIDCard18(std::string_view id);
  static bool CheckIDCard15(std::string_view id);
  // Whether an age can be told from it: it has one of the two lengths and a real day in the past.
  static bool HasBirthday(std::string_view id);
  // Checks nothing, and gives "1900-01-01" for any other length.
  static std::string GetBrithdayFromIdCard(std::string_view id);
  // Throws `Error` when the number has no sequence code.
  static std::string GetSexFromIdCard(std::string_view id);
};

}  // namespace game
