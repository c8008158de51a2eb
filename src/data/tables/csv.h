// The comma-separated format of every data and text table. The first row names the columns; a row
// or a column whose first cell begins with '#' is a comment.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ordered_map.h"
#include "engine/io/content.h"

namespace game {

// Column name to cell, in header order.
using CSVRow = OrderedMap<std::string>;

// One parsed table. A text that is no table is logged and gives no rows.
class CSV {
 public:
  using Cells = std::vector<std::string>;

  explicit CSV(const engine::TextResource& resource);
  CSV(std::string name, std::string text);
  // Bytes that are no UTF-8 read as U+FFFD; a byte-order mark is dropped.
  CSV(std::string name, std::span<const std::byte> bytes);
  // The id index points into the row list.
  CSV(const CSV&) = delete;
  CSV& operator=(const CSV&) = delete;

  // Splits a text into rows of cells. Inside quotes, "" and \" are a quote and \n is a line break.
  static std::vector<Cells> ParseCSV(std::string_view text, char separator);

  // A row's id is its first cell; of two rows with one id the later is found.
  const CSVRow* GetDataById(std::string_view id) const;
  const CSVRow* GetDataById(int id) const { return GetDataById(std::to_string(id)); }
  std::string GetValueByIdAndName(std::string_view id, std::string_view name) const;
  std::string GetValueByIdAndName(int id, std::string_view name) const;
  const CSVRow& GetDataByLine(int index) const { return csvLineDatas.at(index); }

  // The first row whose named columns hold exactly these values.
  const CSVRow* GetDataByNameAndValue(const std::string& name, const std::string& value) const;
  const CSVRow* GetDataByNameAndValue(const Cells& names, const Cells& values) const;

  int Count() const { return static_cast<int>(csvLineDatas.size()); }
  const std::vector<CSVRow>& LineDatas() const { return csvLineDatas; }
  const auto& Datas() const { return csvDatas; }
  const Cells& Headers() const { return headers; }
  const Cells& Comments() const { return comments; }
  const std::string& Content() const { return content; }
  const std::string& AssetName() const { return assetName; }

 private:
  void Init(const engine::TextResource& resource) { Init(resource.text); }
  void Init(std::string_view text);

  std::string content;
  std::string assetName;
  std::map<std::string, const CSVRow*, std::less<>> csvDatas;
  std::vector<CSVRow> csvLineDatas;
  Cells headers;
  Cells comments;  // comment rows are dropped, so this stays empty
};

// Reads the cells of one row. A missing column, or a cell that is no number, gives the default.
class CSVLine {
 public:
  void SetData(const CSVRow& row) { data = &row; }

  std::string Get(std::string_view key, std::string_view defaultValue) const;
  int Get(std::string_view key, int defaultValue) const;
  float Get(std::string_view key, float defaultValue) const;

  std::string GetString(std::string_view key) const { return Get(key, ""); }
  int GetInt(std::string_view key) const { return Get(key, 0); }
  float GetFloat(std::string_view key) const { return Get(key, 0.0f); }
  bool GetBool(std::string_view key) const;  // "1", or "true" in any case
  std::vector<std::string> GetKeys() const;

 private:
  const CSVRow* data = nullptr;
};

}  // namespace game
