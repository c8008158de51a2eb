/*
 * Decodes the rows of the language list and of a text table, and supplies the fallbacks for an
 * empty language list. The CSV base hands each line to OnDecodeCSVHandle, which sets the key that
 * later lookups use.
 */
#include "data/text/localization_tables.h"

#include "engine/core/strings.h"
#include "game.h"

namespace game {

// With no rows the result has inited false, which callers can test.
LanguageVO LanguageCfg::GetFirstLanguage() const {
  return GetConfigList().empty() ? LanguageVO() : GetConfigList().front();
}

LanguageId LanguageCfg::DefaultLanguage() const {
  return GetConfigList().empty() ? LanguageId::English : GetFirstLanguage().languageId;
}

LanguageVO LanguageCfg::OnDecodeCSVHandle(const CSVLine& data, std::string& key) const {
  const std::string id = data.GetString("id");
  std::optional<LanguageId> language = ParseEnum<LanguageId>(id);
  // An id that reads as a number takes precedence over a member name: "10" is English.
  if (const std::optional<int> number = ParseInt(id)) language = static_cast<LanguageId>(*number);
  if (!language) {
    Log::Error("语言id配置错误：{}", id);
    return {};  // Without a key the row is skipped.
  }
  if (!ParseEnum<LanguageId>(EnumName(*language))) Log::Error("语言id配置错误：");
  key = id;
  return {.inited = true,
          .id = id,
          .file = data.GetString("file"),
          .displayName = data.GetString("displayName"),
          .languageId = *language};
}

LocalizeVO LocalizationCfg::OnDecodeCSVHandle(const CSVLine& data, std::string& key) const {
  key = data.GetString("id");
  // Line breaks are put in while loading, so "Yes[n]No" is already two lines when GetText returns
  // it.
  return {.inited = true, .id = key, .text = ReplaceAll(data.GetString("text"), "[n]", "\n")};
}

}  // namespace game
