// Any bytes are either refused as no save file, or give values that survive being saved again.
#include <cstdlib>

#include "data/save/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  using namespace game::Zubworks;
  const std::string_view input(bytes, size);
  // The second has a correct length in front, so that most inputs reach the parser.
  for (const std::string& file : {std::string(input), StringToBytes(input)}) {
    SaveValues values;
    try {
      values = JsonToValues(BytesToString(file));
    } catch (const SaveFormatError&) {
      continue;
    }
    if (JsonToValues(BytesToString(StringToBytes(ValuesToJson(values)))) != values) std::abort();
  }
  return 0;
}
