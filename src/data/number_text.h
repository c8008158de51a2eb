// Numbers as tables and saves write them. Nothing here follows the locale.
#pragma once

#include <string>
#include <string_view>

namespace game {

// `otherwise` unless the whole text, blanks around it aside, is one number that fits.
int IntFromText(std::string_view text, int otherwise = 0);
float FloatFromText(std::string_view text, float otherwise = 0);

// At most 7 significant digits and no trailing zeros: "0.3333333", "1", "1E-05".
std::string FloatToText(float value);

}  // namespace game
