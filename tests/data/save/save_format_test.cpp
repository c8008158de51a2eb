/*
 * Pins the save format byte by byte: a length in groups of seven bits, lowest first, then JSON
 * text, then zeros. StringToBytes and BytesToString handle the frame, ValuesToJson and
 * JsonToValues the text inside. Reading is more lenient than writing, and number text is checked
 * at the end.
 */
#include "data/save/save_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "data/number_text.h"

namespace game::Zubworks {
namespace {

using namespace std::string_literals;

std::string Padded(std::string_view bytes, size_t size) {
  std::string padded(size, '\0');
  std::copy_n(bytes.begin(), std::min(bytes.size(), size), padded.begin());
  return padded;
}

TEST(SaveFormat, WritesExactBytes) {
  EXPECT_EQ(StringToBytes(ValuesToJson({})), Padded("\x02\x7B\x7D", 256));
  EXPECT_EQ(StringToBytes(ValuesToJson({{"k", "门\"\\\n"}})),
            Padded("\x11{\"k\":\"\xE9\x97\xA8\\\"\\\\\\n\"}", 256));

  // Files double in size from 256 bytes. A text of 254 and its two length bytes just fit; 255
  // needs 257 and gets 512. The prefix of 300 is AC 02: 44 + 2 * 128.
  const struct {
    size_t length;
    const char* prefix;
    size_t fileSize;
  } cases[] = {{127, "\x7F", 256},     {128, "\x80\x01", 256}, {254, "\xFE\x01", 256},
               {255, "\xFF\x01", 512}, {300, "\xAC\x02", 512}, {16384, "\x80\x80\x01", 32768}};
  for (const auto& c : cases) {
    const std::string text(c.length, 'x');
    EXPECT_EQ(StringToBytes(text), Padded(c.prefix + text, c.fileSize)) << c.length;
    EXPECT_EQ(BytesToString(c.prefix + text), text) << c.length;
  }
}

TEST(SaveFormat, ReadsWhatOtherWritersLeave) {
  // Bytes after the announced length are ignored, plain values become text, and a broken UTF-8
  // sequence is replaced by one U+FFFD.
  const std::pair<std::string, SaveValues> cases[] = {
      {"\x09{\"a\":\"b\"}trailing rubbish", {{"a", "b"}}},
      {"\x19{\"a\":null,\"b\":7,\"c\":true}", {{"a", ""}, {"b", "7"}, {"c", "true"}}},
      {"\x0D{\"a\":\"\xFFx\xE9\x97y\"}", {{"a", "\uFFFDx\uFFFDy"}}},
      {"\x04null", {}},
      {"\0"s, {}}};
  for (const auto& [bytes, values] : cases) EXPECT_EQ(JsonToValues(BytesToString(bytes)), values);
}

TEST(SaveFormat, RefusesWhatIsNoSave) {
  // The fifth announces 2147483647 bytes. The sixth announces 2^32 + 2, which cut to 32 bits would
  // be 2 and match "{}", so the overflow has to be noticed.
  for (const std::string& bytes :
       {""s, "\x80"s, "\x03{}"s, "\x82\x80\x80\x80\x80\0{}"s, "\xFF\xFF\xFF\xFF\x07{}"s,
        "\x82\x80\x80\x80\x10{}"s, "\x02[]"s, "\x01{"s, "\x08{\"a\":[]}"s, "\x04{}\0\0"s}) {
    EXPECT_THROW(JsonToValues(BytesToString(bytes)), SaveFormatError)
        << testing::PrintToString(bytes);
  }
  // Writing refuses the bad UTF-8 that reading repairs.
  EXPECT_THROW(ValuesToJson({{"k", "\xFF"}}), SaveFormatError);
}

TEST(NumberText, WritesSevenDigitsAndReadsOnlyWholeNumbers) {
  const std::pair<float, const char*> written[] = {
      {0.5f, "0.5"},    {1 / 3.f, "0.3333333"}, {1, "1"},        {0.3f, "0.3"}, {-0.f, "0"},
      {1e-5f, "1E-05"}, {1e-4f, "0.0001"},      {1e7f, "1E+07"}, {-100, "-100"}};
  for (const auto& [value, text] : written) EXPECT_EQ(FloatToText(value), text);

  EXPECT_EQ(IntFromText(" +42 "), 42);
  EXPECT_EQ(FloatFromText("1E-05"), 1e-5f);
  // The last is one above the largest int.
  for (const char* text : {"", "4.5", "4x", "0x10", "2147483648"})
    EXPECT_EQ(IntFromText(text, -1), -1);
  for (const char* text : {"0,5", "1f", "nan", "inf", "1e99"})
    EXPECT_EQ(FloatFromText(text, -1), -1);
}

}  // namespace
}  // namespace game::Zubworks
