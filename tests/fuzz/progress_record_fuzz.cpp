// Any text is either refused with a reason, or gives a record whose stored form reads back the
// same.
#include <cstdlib>

#include "data/player/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  std::string error;
  const auto record = game::GameData::FromJson({bytes, size}, error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::string stored = record->ToJson();
  const auto again = game::GameData::FromJson(stored, error);
  if (!again || again->ToJson() != stored) std::abort();
  return 0;
}
