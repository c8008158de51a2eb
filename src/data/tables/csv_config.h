// Typed tables: a CSV resource decoded into records that are found by a text key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ordered_map.h"
#include "data/tables/csv.h"

namespace game {

// Loads a table's text and runs the parse hooks over it.
class BaseConfig {
 public:
  virtual ~BaseConfig() = default;

  // Replaces the records by those of a resource such as "Config/level". A missing one is logged
  // and leaves the table empty.
  void LoadFile(std::string_view fileName);
  void LoadCSV(const CSV& csv);
  void SetCSV(const CSV& csv);  // LoadCSV without the reset

  static void ReadCSV(std::string_view name, const std::function<void(const CSV&)>& handle);

 protected:
  virtual void OnParserBeginHandle() {}
  virtual void OnParserHandle(const CSV& csv) = 0;
  virtual void OnParserResetHandle() {}
  virtual void OnParserEndHandle() {}

 private:
  void ReadCfgFinish(const CSV& csv);
};

void LogRepeatedKey(const CSV& csv, std::string_view key);

// The records of one table, in file order.
template <class T>
class CSVData {
 public:
  using DecodeDataHandle = std::function<T(const CSVLine& data, std::string& key)>;

  // Rows without a key are left out; of two rows with one key the first stays.
  void InitCSV(const CSV& csv, const DecodeDataHandle& decodeHandle) {
    Clear();
    CSVLine tempLine;
    for (const CSVRow& row : csv.LineDatas()) {
      tempLine.SetData(row);
      std::string key;
      T record = decodeHandle(tempLine, key);
      if (HasData(key)) {
        LogRepeatedKey(csv, key);
      } else if (!key.empty()) {
        itemList[key] = std::move(record);
      }
    }
  }

  bool HasData(std::string_view id) const { return itemList.Find(id) != nullptr; }
  T GetDataBy(std::string_view id) const {
    const T* record = itemList.Find(id);
    return record ? *record : T();
  }
  T GetDataByIntId(int id) const { return GetDataBy(std::to_string(id)); }
  const OrderedMap<T>& ItemList() const { return itemList; }
  void Clear() { itemList.Clear(); }

 private:
  OrderedMap<T> itemList;
};

// A table of T. A key without a row gives the empty record, whose `inited` is false.
// A concrete table supplies the row decoder. Made with a path it loads that at once, in its own
// constructor: the decoder cannot be reached from this one's.
template <class T>
class CSVConfig : public BaseConfig {
 public:
  T GetData(std::string_view key) const { return csvData.GetDataBy(key); }
  T GetData(int key) const { return csvData.GetDataByIntId(key); }

  // Every record in file order; valid until the table is loaded again.
  const std::vector<T>& GetConfigList() const {
    if (!cfgList) {
      cfgList.emplace();
      for (const auto& item : csvData.ItemList()) cfgList->push_back(item.second);
    }
    return *cfgList;
  }

 protected:
  void OnParserHandle(const CSV& csv) override {
    cfgList.reset();
    csvData.InitCSV(csv, std::bind_front(&CSVConfig::OnDecodeCSVHandle, this));
  }
  void OnParserResetHandle() override {
    cfgList.reset();
    csvData.Clear();
  }
  virtual T OnDecodeCSVHandle(const CSVLine& data, std::string& key) const = 0;

  CSVData<T> csvData;

 private:
  mutable std::optional<std::vector<T>> cfgList;
};

}  // namespace game
