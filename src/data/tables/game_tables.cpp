/*
 * Decodes the rows of each game table into records. CSVData calls a decoder once per row; the
 * decoder sets the key under which the record is stored and marks the record as inited, which
 * tells it from the empty record of a failed lookup. Lists inside a cell are unpacked by
 * ConfigUtil.
 */
#include "data/tables/game_tables.h"

#include <algorithm>

#include "data/tables/config_util.h"

namespace game {

LevelVO LevelCfg::OnDecodeCSVHandle(const CSVLine& data, std::string& key) const {
  // A missing or empty id leaves the key empty, and InitCSV then drops the row.
  key = data.GetString("id");
  return {.inited = true, .id = key, .enable = data.GetBool("enable")};
}

AchievementVO AchievementCfg::OnDecodeCSVHandle(const CSVLine& data, std::string& key) const {
  const int id = data.GetInt("id");
  // Rebuilt from the number so that it is spelled as ConfigManager spells the id it looks up. A
  // cell that is no number becomes key "0".
  key = std::to_string(id);
  return {.inited = true,
          .id = static_cast<AchievementId>(id),
          .title = data.GetString("title"),
          .desc = data.GetString("desc"),
          .hide = data.GetBool("hide"),
          .order = data.GetInt("order"),
          .icon = data.GetString("icon")};
}

BookVO BookCfg::OnDecodeCSVHandle(const CSVLine& data, std::string& key) const {
  key = data.GetString("ID");
  return {.inited = true,
          .id = key,
          .LeftPic = data.GetString("LeftPic"),
          .RightPic = data.GetString("RightPic"),
          .LeftContent = data.GetString("LeftContent"),
          .RightContent = data.GetString("RightContent"),
          .OpenDefault = data.GetBool("OpenDefault")};
}

UnlockBookVO UnlockBookCfg::OnDecodeCSVHandle(const CSVLine& data, std::string& key) const {
  key = data.GetString("ID");
  return {.inited = true,
          .id = key,
          .OpenBooks = ConfigUtil::ParserValueList(data.GetString("OpenBook"))};
}

PhotoVO PhotoCfg::OnDecodeCSVHandle(const CSVLine& data, std::string& key) const {
  key = data.GetString("ID");
  return {.inited = true,
          .id = key,
          .story = data.GetString("Story"),
          .pieceCount = data.GetInt("PieceCount"),
          .Page = data.GetInt("Page"),
          .Level = data.GetString("Level"),
          .OpenDefault = ConfigUtil::ParserValueList(data.GetString("OpenDefault"))};
}

// Sorted on first use from a copy, so GetConfigList keeps its file order. The result is reused
// until a parse ends, and that also ends the life of references to it.
const std::vector<PhotoVO>& PhotoCfg::SortedPhotoVos() const {
  if (!_sortedPhotoVos) {
    _sortedPhotoVos = GetConfigList();
    // Stable, so photos with the same Page stay in file order: A, B, C on pages 2, 1, 1 come out
    // as B, C, A.
    std::stable_sort(_sortedPhotoVos->begin(), _sortedPhotoVos->end(),
                     [](const PhotoVO& a, const PhotoVO& b) { return a.Page < b.Page; });
  }
  return *_sortedPhotoVos;
}

}  // namespace game
