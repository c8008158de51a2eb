// Any text loads as a table in which every record is found again by its key.
#include <cstdlib>

#include "data/tables/game_tables.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  engine::Log::SetEcho(false);
  const game::CSV csv("fuzz", {bytes, size});
  for (const auto& [id, row] : csv.Datas()) {
    game::CSVLine line;
    line.SetData(*row);
    for (const std::string& column : line.GetKeys()) {
      if (csv.GetValueByIdAndName(id, column) != line.GetString(column)) std::abort();
      line.GetFloat(column);
      line.GetBool(column);
    }
  }
  game::PhotoCfg photos;
  photos.LoadCSV(csv);
  for (const game::PhotoVO& photo : photos.SortedPhotoVos()) {
    if (photos.GetData(photo.id).Page != photo.Page) std::abort();
  }
  return 0;
}
