/*
 * Checks identity numbers and names and reads birthday, age and sex from them. A number's birthday
 * is cut out as text by GetBrithdayFromIdCard and becomes a date in ParseBirthday, which also
 * rejects impossible days; the checks and the age build on these two.
 */
#include "compliance/anti_util.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace game {

namespace {

// True for empty text, so callers check the length first.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasProvince(std::string_view id) {
  constexpr std::pair<int, int> kCodes[] = {{11, 15}, {21, 23}, {31, 37}, {41, 46}, {50, 54},
                                            {61, 65}, {71, 71}, {81, 82}, {91, 91}};
  const int code = ParseInt(id.substr(0, 2)).value_or(0);
  return std::any_of(std::begin(kCodes), std::end(kCodes),
                     [code](auto range) { return code >= range.first && code <= range.second; });
}

bool HasProvinceAndDay(std::string_view id) {
  return HasProvince(id) && AntiUtil::ParseBirthday(AntiUtil::GetBrithdayFromIdCard(id));
}

// Each takes three bytes, and UTF-8 sorts as its code points do.
size_t CountChinese(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at + 3 <= text.size(); ++at) {
    const std::string_view character = text.substr(at, 3);
    // The range begins with bytes E4 to E9, which UTF-8 never uses inside a character, so stepping
    // bytewise counts none twice.
    if (character >= "\u4E00" && character <= "\u9FBB") ++count;
  }
  return count;
}

}  // namespace

std::optional<DateTime> AntiUtil::ParseBirthday(std::string_view text) {
  // A 15-digit number has a two-digit year: "90-01-31" is read as "1990-01-31".
  return DateTime::Parse((text.find('-') == 2 ? "19" : "") + std::string(text));
}

int AntiUtil::GetAge(const DateTime& birthday) {
  const DateTime today = LocalClock::Now();
  const bool stillToCome =
      std::pair(today.month, today.day) < std::pair(birthday.month, birthday.day);
  // With a birthday on 15 June, one year is taken off up to 14 June and none from the 15th.
  return today.year - birthday.year - (stillToCome ? 1 : 0);
}

bool AntiUtil::ContainChinese(std::string_view text) { return CountChinese(text) > 0; }

bool AntiUtil::IsChineseName(std::string_view text) {
  const size_t count = CountChinese(text);
  // Three bytes for each counted character must make up the whole text, so a single space or Latin
  // letter fails it.
  return count >= 2 && count * 3 == text.size();
}

bool AntiUtil::CheckIDCard18(std::string_view id) {
  if (id.size() != 18 || !AllDigits(id.substr(0, 17)) || !HasProvinceAndDay(id)) return false;
  constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  for (size_t i = 0; i < 17; ++i) sum += (id[i] - '0') * kWeights[i];
  // The remainder picks the expected last character: 0 gives '1' and 2 gives 'x'. A capital X is
  // accepted as well.
  return "10x98765432"[sum % 11] == (id.back() == 'X' ? 'x' : id.back());
}

bool AntiUtil::CheckIDCard15(std::string_view id) {
  return id.size() == 15 && AllDigits(id) && HasProvinceAndDay(id);
}

// Looser than the CheckIDCard functions: no province or check character is tested, just a real
// birthday that is not in the future. The first 14 characters hold the date in both lengths.
bool AntiUtil::HasBirthday(std::string_view id) {
  if ((id.size() != 15 && id.size() != 18) || !AllDigits(id.substr(0, 14))) return false;
  const auto birthday = ParseBirthday(GetBrithdayFromIdCard(id));
  return birthday && GetAge(*birthday) >= 0;
}

// The date starts at index 6. Text of another length gives a fixed date instead of an error, so
// check the length first where that matters.
std::string AntiUtil::GetBrithdayFromIdCard(std::string_view id) {
  if (id.size() != 15 && id.size() != 18) return "1900-01-01";
  const size_t year = id.size() == 18 ? 4 : 2;
  return fmt::format("{}-{}-{}", id.substr(6, year), id.substr(6 + year, 2),
                     id.substr(8 + year, 2));
}

std::string AntiUtil::GetSexFromIdCard(std::string_view id) {
  std::optional<int> code;
  if (id.size() == 18) code = ParseInt(id.substr(14, 3));
  if (id.size() == 15) code = ParseInt(id.substr(12, 3));
  // Reached for a wrong length as well as for a part that is not a number.
  if (!code) throw Error("身份证号码缺少顺序码");
  return *code % 2 == 0 ? "女" : "男";
}

}  // namespace game
