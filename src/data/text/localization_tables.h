// Config/language, which lists the languages on offer, and the text table of one language.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/csv_config.h"
#include "data/text/text_ids.h"

namespace game {

struct LanguageVO {
  bool inited = false;
  std::string id;           // a LanguageId member name
  std::string file;         // the text table, under Config/
  std::string displayName;  // in the language itself
  LanguageId languageId{};
};

// The rows are in the order in which the options offer them.
class LanguageCfg final : public CSVConfig<LanguageVO> {
 public:
  LanguageCfg() = default;
  explicit LanguageCfg(std::string_view fileName) { LoadFile(fileName); }
  LanguageVO GetLanguageData(LanguageId id) const { return GetData(engine::EnumName(id)); }
  bool HasLanguage(LanguageId id) const { return csvData.HasData(engine::EnumName(id)); }
  LanguageVO GetFirstLanguage() const;
  LanguageId DefaultLanguage() const;  // the first, or English when there is none

 private:
  LanguageVO OnDecodeCSVHandle(const CSVLine& data, std::string& key) const override;
};

struct LocalizeVO {
  bool inited = false;
  std::string id;    // a DialogId's number, or a key that another table names
  std::string text;  // the table writes a line break as [n]
};

class LocalizationCfg final : public CSVConfig<LocalizeVO> {
 public:
  std::string GetText(std::string_view key) const { return GetData(key).text; }

 private:
  LocalizeVO OnDecodeCSVHandle(const CSVLine& data, std::string& key) const override;
};

}  // namespace game
