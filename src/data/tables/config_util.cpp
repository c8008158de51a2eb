/*
 * Cuts table cells at their separators and converts the parts to numbers or a vector where asked.
 */
#include "data/tables/config_util.h"

#include "data/number_text.h"

namespace game {

ConfigUtil::Values ConfigUtil::Parser2List(std::string_view text) {
  Values parts = Parser2Array(text);
  std::erase(parts, "");
  return parts;
}

std::vector<int> ConfigUtil::Parser2Int(std::string_view text) {
  std::vector<int> numbers;
  // Empty parts are kept, so positions hold: "1;;3" gives 1, 0, 3.
  for (const std::string& part : Parser2Array(text)) numbers.push_back(IntFromText(part));
  return numbers;
}

ConfigUtil::Values ConfigUtil::ParserValueList(std::string_view text) {
  return text.empty() ? Values() : Split(text, '#');
}

ConfigUtil::Values ConfigUtil::ParserSubValueList(std::string_view text) {
  return text.empty() ? Values() : Split(text, '$');
}

Vec3 ConfigUtil::Parser2Vector3(std::string_view text) {
  Values values = ParserValueList(text);
  if (values.size() < 2) return {};
  // "4#5" has two values; the resize adds an empty third, so that values[2] exists. Fewer than two
  // give the default vector.
  values.resize(3);
  return {FloatFromText(values[0]), FloatFromText(values[1]), FloatFromText(values[2])};
}

}  // namespace game
