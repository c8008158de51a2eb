/*
 * Turns the text of a table into rows that can be found by id, by line or by column values. The
 * constructors keep the text and pass it to Init, which splits it with ParseCSV, takes the first
 * row as headers and builds one CSVRow for each data row. The id index holds pointers into the row
 * list, so the list must not grow after Init. CSVLine then reads single cells of a row as text,
 * number or flag.
 */
#include "data/tables/csv.h"

#include <algorithm>

#include "data/number_text.h"
#include "data/save/save_format.h"
#include "game.h"

namespace game {

CSV::CSV(const engine::TextResource& resource) : content(resource.text), assetName(resource.name) {
  Init(resource);
}

CSV::CSV(std::string name, std::string text)
    : content(std::move(text)), assetName(std::move(name)) {
  // Parses the member, since the parameter has been moved from.
  Init(content);
}

CSV::CSV(std::string name, std::span<const std::byte> bytes)
    : content(Zubworks::RepairUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()})),
      assetName(std::move(name)) {
  Init(content);
}

// A small state machine that eats the text from the front; `quoted` tells whether separators and
// line breaks count as plain characters. The line a,"b,c",d gives the cells a / b,c / d. Nothing
// is trimmed, so blanks around a cell stay part of it.
std::vector<CSV::Cells> CSV::ParseCSV(std::string_view text, char separator) {
  std::vector<Cells> rows;
  Cells row;
  std::string cell;
  const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto endRow = [&] {
    // An unquoted empty cell at the end of a row is not stored: "a,b," gives two cells, and Init
    // fills the missing one with the empty text.
    if (!cell.empty()) endCell();
    // Rows without cells are dropped. That covers blank lines and the second half of "\r\n", and
    // it means each returned row has a first cell.
    if (!row.empty()) rows.push_back(std::exchange(row, {}));
  };
  const auto take = [&](std::string_view token) {
    if (!text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
  };
  const auto takeAny = [&] {
    cell += text.front();
    text.remove_prefix(1);
  };
  const std::string_view comma(&separator, 1);

  bool quoted = false;
  while (!text.empty()) {
    if (!quoted) {
      if (take("\r") || take("\n")) {
        endRow();
      } else if (take(comma)) {
        endCell();
      } else if (take("\"")) {
        quoted = true;
      } else {
        takeAny();
      }
    } else if (take("\\\"") || take("\"\"")) {
      cell += '"';
    } else if (take("\\n")) {
      cell += '\n';
    } else if (take("\"")) {
      // The closing quote stores the cell even when it is empty. The separator after it is taken
      // along, or it would end a second, empty cell.
      endCell();
      take(comma);
      quoted = false;
    } else {
      takeAny();
    }
  }
  endRow();
  return rows;
}

void CSV::Init(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.size() < kByteOrderMark.size()) {
    Log::Error("【CSV信息】表结构错误:{}", assetName);
    return;
  }
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
    Log::Info("【CSV信息】文件{}含有BOM文件头，已自动去除！", assetName);
  }

  const std::vector<Cells> rows = ParseCSV(text, ',');
  // With no rows the headers stay empty and the check below reports the table.
  if (!rows.empty()) headers = rows.front();
  if (headers.size() < 2) {
    Log::Error("【CSV错误】{}不是正确的csv文件！CSV文件必须包含至少两列！", assetName);
    return;
  }

  // One slot is reserved per parsed row, header included, so emplace_back never reallocates and
  // the pointers in csvDatas stay valid.
  csvLineDatas.reserve(rows.size());  // rows must not move once they are indexed
  for (size_t line = 1; line < rows.size(); ++line) {
    const Cells& cells = rows[line];
    if ((cells.size() == 1 && cells[0].empty()) || cells[0].starts_with('#')) continue;
    CSVRow& row = csvLineDatas.emplace_back();
    // Goes by the headers, not the cells: short rows are filled up with empty texts, and cells
    // beyond the last header are ignored.
    for (size_t column = 0; column < headers.size(); ++column) {
      if (headers[column].starts_with('#')) continue;
      row[headers[column]] = column < cells.size() ? cells[column] : "";
    }
    // The id is the first cell even if its column is commented out. With a repeated id both rows
    // stay in the list, but the index moves to the later one.
    csvDatas[cells[0]] = &row;
  }
}

const CSVRow* CSV::GetDataById(std::string_view id) const {
  const auto found = csvDatas.find(id);
  return found == csvDatas.end() ? nullptr : found->second;
}

std::string CSV::GetValueByIdAndName(std::string_view id, std::string_view name) const {
  const CSVRow* row = GetDataById(id);
  const std::string* cell = row ? row->Find(name) : nullptr;
  return cell ? *cell : "";
}

std::string CSV::GetValueByIdAndName(int id, std::string_view name) const {
  return GetValueByIdAndName(std::to_string(id), name);
}

const CSVRow* CSV::GetDataByNameAndValue(const std::string& name, const std::string& value) const {
  return GetDataByNameAndValue(Cells{name}, Cells{value});
}

// Names and values are compared in pairs and all must hold. Lists of different length match no
// row; two empty lists match the first row.
const CSVRow* CSV::GetDataByNameAndValue(const Cells& names, const Cells& values) const {
  for (const CSVRow& row : csvLineDatas) {
    const auto holds = [&row](const std::string& name, const std::string& value) {
      const std::string* cell = row.Find(name);
      return cell && *cell == value;
    };
    if (std::equal(names.begin(), names.end(), values.begin(), values.end(), holds)) return &row;
  }
  return nullptr;
}

std::string CSVLine::Get(std::string_view key, std::string_view defaultValue) const {
  const std::string* cell = data ? data->Find(key) : nullptr;
  return cell ? *cell : std::string(defaultValue);
}

// The cell is read as text first, with "" for a missing column, so an absent cell and an
// unreadable number both end in the default.
int CSVLine::Get(std::string_view key, int defaultValue) const {
  return IntFromText(GetString(key), defaultValue);
}

float CSVLine::Get(std::string_view key, float defaultValue) const {
  return FloatFromText(GetString(key), defaultValue);
}

// Only the letters A to Z are lowered: "TRUE" and "1" are true, while "yes" or an empty cell is
// false.
bool CSVLine::GetBool(std::string_view key) const {
  std::string cell = GetString(key);
  for (char& c : cell) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return cell == "1" || cell == "true";
}

std::vector<std::string> CSVLine::GetKeys() const {
  std::vector<std::string> keys;
  if (!data) return keys;
  for (const auto& column : *data) keys.push_back(column.first);
  return keys;
}

}  // namespace game
