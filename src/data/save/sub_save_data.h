// A sub-record: structured data that writes itself into its store as one text before each save,
// and rebuilds itself from that text after each load.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/save/save_format.h"
#include "game.h"

namespace game {

namespace Zubworks {
class BaseSaveData;
}

// What a store calls. The store does not own its sub-records.
class ISubSaveData : public Tracked {
 public:
  virtual void Internal_Init(Zubworks::BaseSaveData& store) = 0;
  virtual void Internal_SaveDataBefore(const std::string& slotName) = 0;
  virtual void Internal_SaveDataAfter(const std::string& slotName) = 0;
  virtual void Internal_LoadDataAfter(const std::string& slotName) = 0;
  virtual bool IsDirty() const = 0;
};

class SubSaveData : public ISubSaveData {
 public:
  void Internal_Init(Zubworks::BaseSaveData& store) override;
  void Internal_SaveDataBefore(const std::string& slotName) override {
    OnSaveBeforeHandle(slotName);
  }
  void Internal_SaveDataAfter(const std::string& slotName) override { OnSaveAfterHandle(slotName); }
  void Internal_LoadDataAfter(const std::string& slotName) override { OnLoadAfterHandle(slotName); }
  bool IsDirty() const override { return isDirty; }

  // No save clears the mark: once set, the store is written at every interval. Changes that do not
  // mark their record rely on that.
  void SetDirty(bool dirty = true) { isDirty = dirty; }
  void SaveNow();
  Ref<Zubworks::BaseSaveData> Owner() const { return owner; }

  // A record as JSON text: a map of texts, or a record that writes itself.
  static std::string ToJson(const Zubworks::SaveValues& values) {
    return Zubworks::ValuesToJson(values);
  }
  template <class T>
  static std::string ToJson(const T& object) {
    return object.ToJson();
  }
  // The reverse. An empty text gives none; so does one that is no such record, and `error` then
  // says why.
  template <class T>
  static std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    if (text.empty()) return std::nullopt;
    std::string reason;
    std::optional<T> object;
    if constexpr (std::is_same_v<T, Zubworks::SaveValues>) {
      try {
        object = Zubworks::JsonToValues(text);
      } catch (const Zubworks::SaveFormatError& problem) {
        reason = problem.what();
      }
    } else {
      object = T::FromJson(text, reason);
    }
    if (error) *error = reason;
    return object;
  }

 protected:
  virtual void OnInitHandle() {}
  virtual void OnSaveBeforeHandle(const std::string& slotName) {}
  virtual void OnSaveAfterHandle(const std::string& slotName) {}
  // May run more than once for one load.
  virtual void OnLoadAfterHandle(const std::string& slotName) {}

  // Logs that the text under `key` cannot be read, and keeps it from being lost to the next save.
  void PreserveUnreadable(const std::string& key, const std::string& reason);

 private:
  bool isDirty = false;
  Ref<Zubworks::BaseSaveData> owner;
};

}  // namespace game
