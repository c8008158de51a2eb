// The stores in use. The game reads and writes through here and never holds a store itself.
#pragma once

#include <memory>
#include <string>

#include "data/save/base_save_data.h"

namespace game {

struct SaveConstant {
  static constexpr const char* AUTO_SAVE_SLOT_NAME = "";
};

// Repeats the events of whichever store is registered, so that listeners outlast a replacement.
class SaveEventDispatcher : public Tracked {
 public:
  CallbackList<> OnReloadHandle, OnSavingHandle, OnSaveEndHandle;
  CallbackList<> OnSaveSuccessHandle, OnDeleteSuccessHandle;
  CallbackList<const std::string&> OnLoadFailHandle, OnSaveFailHandle,
      OnDeleteErrorHandle;  // reason

  void Internal_Register(Ref<Zubworks::BaseSaveData> store);

 private:
  void AddListener(Zubworks::BaseSaveData& store);
  void RemoveListener(Zubworks::BaseSaveData& store);

  Ref<Zubworks::BaseSaveData> _saveData;
};

class SaveDataManager {
 public:
  using Store = Zubworks::BaseSaveData;
  using Text = const std::string&;

  static inline PerRun<SaveEventDispatcher> defaultEvent;
  static inline PerRun<SaveEventDispatcher> globalEvent;

  // Progress and achievements. Until the login installs the save file, the stored settings stand
  // in.
  static Store& Default();
  // The user's settings; the default store unless another is installed.
  static Store& Global();
  // The default store where the platform allows no cloud.
  static Store& iCloud();
  // The store that is replaced is disposed, and loses what it had not saved.
  static void SetDefault(std::shared_ptr<Store> store);
  static void SetGlobal(std::shared_ptr<Store> store);

  // The rest works on the default store. Without the `const char*` forms a literal would be a bool.
  static void SetData(Text key, NamedEnum auto value) { Default().SetEnum(key, value); }
  static void SetData(Text key, int value) { Default().SetInt(key, value); }
  static void SetData(Text key, float value) { Default().SetFloat(key, value); }
  static void SetData(Text key, bool value) { Default().SetBool(key, value); }
  static void SetData(Text key, Text value) { Default().SetString(key, value); }
  static void SetData(Text key, const char* value) { Default().SetString(key, value); }
  static int GetData(Text key, NamedEnum auto otherwise) {
    return Default().GetEnum(key, otherwise);
  }
  static int GetData(Text key, int otherwise) { return Default().GetInt(key, otherwise); }
  static float GetData(Text key, float otherwise) { return Default().GetFloat(key, otherwise); }
  static bool GetData(Text key, bool otherwise) { return Default().GetBool(key, otherwise); }
  static std::string GetData(Text key, Text otherwise) {
    return Default().GetString(key, otherwise);
  }
  static std::string GetData(Text key, const char* otherwise) {
    return Default().GetString(key, otherwise);
  }
  static bool HasData(Text key) { return Default().HasKey(key); }
  static void DeleteData(Text key) { Default().DeleteKey(key); }
  static void DeleteAllData() { Default().DeleteAll(); }
  static void Save() { Default().SaveDataNow(); }
  static void DeleteSaveFile() { Default().DeleteSaveFile(); }
};

}  // namespace game
