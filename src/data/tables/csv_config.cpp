/*
 * Carries a table from its resource to the parse hooks, which run in a fixed order: reset, begin,
 * parse, end.
 */
#include "data/tables/csv_config.h"

#include "engine/io/content.h"
#include "game.h"

namespace game {

void BaseConfig::ReadCSV(std::string_view name, const std::function<void(const CSV&)>& handle) {
  const std::optional<TextResource> resource = Content::ReadText(std::string(name) + ".csv");
  if (!resource) {
    Log::Error("csv文件不存在：{}", name);
    return;
  }
  // The CSV lives only until the handler returns, so hooks must copy what they keep.
  handle(CSV(*resource));
}

void BaseConfig::ReadCfgFinish(const CSV& csv) {
  OnParserBeginHandle();
  OnParserHandle(csv);
  OnParserEndHandle();
}

void BaseConfig::LoadFile(std::string_view fileName) {
  // Comes before the read, so a missing file cannot leave old records behind.
  OnParserResetHandle();
  ReadCSV(fileName, [this](const CSV& csv) { ReadCfgFinish(csv); });
}

void BaseConfig::LoadCSV(const CSV& csv) {
  OnParserResetHandle();
  ReadCfgFinish(csv);
}

void BaseConfig::SetCSV(const CSV& csv) { ReadCfgFinish(csv); }

void LogRepeatedKey(const CSV& csv, std::string_view key) {
  Log::Error("{}文件键值重复:{}", csv.AssetName(), key);
}

}  // namespace game
