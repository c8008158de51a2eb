/*
 * Converts between calendar fields and millisecond instants, and reads the local wall clock and
 * the steady clock. Date arithmetic goes through an instant and back, which carries over days,
 * months and years. Once set, the local clock stops following the system and advances with
 * unscaled game time from the reading it was given.
 */
#include "engine/platform/clock.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/core/frame.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

chrono::year_month_day DateOf(const DateTime& time) {
  return chrono::year(time.year) / time.month / time.day;
}

// The fields are taken as they stand, without a time zone, so days here are all 24 hours long.
Instant ToInstant(const DateTime& time) {
  return chrono::sys_days(DateOf(time)) + chrono::hours(time.hour) + chrono::minutes(time.minute) +
         chrono::seconds(time.second) + chrono::milliseconds(time.millisecond);
}

DateTime FromInstant(Instant instant) {
  // Floor, not truncation, keeps the remainder from going negative for instants before 1970.
  const auto midnight = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(midnight);
  const int ms = static_cast<int>((instant - midnight).count());
  // For example, 3,723,004 ms after midnight is 1 h, 2 min, 3 s and 4 ms.
  return {int{date.year()},
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          ms / 3'600'000,
          ms / 60'000 % 60,
          ms / 1000 % 60,
          ms % 1000};
}

struct SetClock {
  DateTime reading;
  double gameTime;
};

PerRun<std::optional<SetClock>> setClock;

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateTime time;
  int* const fields[] = {&time.year, &time.month,  &time.day,
                         &time.hour, &time.minute, &time.second};
  constexpr std::string_view kSeparators = "-- ::";

  const char* next = text.data();
  const char* const end = next + text.size();
  for (size_t i = 0;; ++i) {
    const auto [stop, error] = std::from_chars(next, end, *fields[i]);
    if (error != std::errc()) return std::nullopt;
    if (stop == end) {
      // Text may end after the day, the minute or the second. "2024-05-01 08:30" ends at index 4
      // and passes; an hour without minutes ends at 3 and does not.
      const bool whole = i == 2 || i >= 4;
      return whole && time.IsValid() ? std::optional(time) : std::nullopt;
    }
    // Text left over after the seconds is refused here, before the separators are indexed past
    // their end.
    if (i == kSeparators.size() || *stop != kSeparators[i]) return std::nullopt;
    next = stop + 1;
  }
}

bool DateTime::IsValid() const {
  auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges are checked before the calendar is asked, which then refuses days such as 30
  // February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
         DateOf(*this).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59) && within(millisecond, 0, 999);
}

Weekday DateTime::DayOfWeek() const {
  return static_cast<Weekday>(chrono::weekday(chrono::sys_days(DateOf(*this))).c_encoding());
}

int64_t DateTime::Ticks() const {
  // A millisecond holds 10,000 ticks, so one tick is 100 nanoseconds.
  return (ToInstant(*this) - ToInstant({.year = 1})).count() * 10'000;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest millisecond: 1.2346 seconds add 1235 ms.
  return FromInstant(ToInstant(*this) + chrono::milliseconds(std::llround(seconds * 1000)));
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {
      {"yyyy", year}, {"MM", month}, {"dd", day}, {"HH", hour}, {"mm", minute}, {"ss", second}};
  std::string text(pattern);
  for (const auto& [name, value] : fields) {
    // The search resumes at the replaced text, which is digits for a valid time and so cannot
    // match a name again.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      // The name's length sets the width, so year 33 becomes "0033".
      text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
    }
  }
  return text;
}

DateTime LocalClock::Now() {
  if (const auto& set = setClock()) {
    // Set to 08:00:00 at game time 10, the clock reads 08:00:15 at game time 25.
    return set->reading.AddSeconds(Time::UnscaledNow() - set->gameTime);
  }
  const auto now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Adding the zone's offset makes the fields read as local time: with 7200 seconds, 10:00 UTC
  // becomes 12:00.
  return FromInstant(now + chrono::seconds(local.tm_gmtoff));
}

void LocalClock::Set(const DateTime& now) { setClock() = SetClock{now, Time::UnscaledNow()}; }

double RealTime::Seconds() {
  // The steady clock's starting point is arbitrary, so use differences between two readings, not a
  // reading as a date.
  return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

void RealTime::Sleep(double seconds) {
  std::this_thread::sleep_for(chrono::duration<double>(seconds));
}

}  // namespace engine
