/*
 * Text is trimmed and parsed with a fallback in place of an error, and floats are written through
 * a small stack buffer.
 */
#include "data/number_text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"

namespace game {

int IntFromText(std::string_view text, int otherwise) {
  return engine::ParseInt(engine::Trim(text)).value_or(otherwise);
}

float FloatFromText(std::string_view text, float otherwise) {
  return engine::ParseFloat(engine::Trim(text)).value_or(otherwise);
}

std::string FloatToText(float value) {
  if (value == 0) return "0";  // Never "-0".
  char digits[32];
  // Seven digits take at most 13 characters, as in "-1.234567e-38", so the buffer suffices and the
  // error code is not looked at.
  char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, 7).ptr;
  std::replace(digits, end, 'e', 'E');
  return {digits, end};
}

}  // namespace game
