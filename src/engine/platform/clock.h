// The local date and time, and the real time that frames are paced by.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of the wall clock, without a time zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Reads "2026-05-16", "2026-05-16 20:30" or "2026-05-16 20:30:15"; leading zeros are optional.
  // None for anything else, and for a day that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);

  bool IsValid() const;
  Weekday DayOfWeek() const;
  int64_t Ticks() const;  // steps of 100 ns since the start of year 1
  DateTime AddSeconds(double seconds) const;

  // Fills in yyyy, MM, dd, HH, mm and ss; everything else stands as it is.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
};

class LocalClock {
 public:
  static DateTime Now();

  // From here on the clock counts unscaled game time from `now`, so that a run repeats exactly.
  static void Set(const DateTime& now);
};

// For pacing and measuring only: nothing the game decides may depend on it.
class RealTime {
 public:
  static double Seconds();  // since an arbitrary moment; never goes back
  static void Sleep(double seconds);
};

}  // namespace engine
