// Stores that write through to a key/value facility of the platform. Neither has slots.
#pragma once

#include "data/save/base_auto_save_data.h"

namespace game {

// The bridge to a cloud key/value store. This platform has none, so it holds nothing.
class ICloudManager {
 public:
  using Text = const std::string&;

  static bool IcloudAllowd() { return false; }
  // Names the scene object, and its method, that hear of changes in the cloud.
  static void InitICloud(Text objectName, Text changeHandle) {}
  static void SaveDataToICloud(Text key, Text value) {}
  static bool HasDataFromICloud(Text key) { return false; }
  static std::string GetDataFromICloud(Text key, Text defaultValue) { return ""; }
  static void DeleteDataFromICloud(Text key) {}
};

namespace Zubworks {

// Over the stored settings; prepared as soon as it exists. It is the default store before the
// login.
class SaveDataForSettingsStore final : public BaseAutoSaveData {
 public:
  explicit SaveDataForSettingsStore(std::string userId,
                                    std::shared_ptr<const BaseSaveSetting> setting = nullptr);

 private:
  void SetData(Text key, Text value) override;
  void SetData(Text key, float value) override;
  void SetData(Text key, int value) override;
  std::string GetData(Text key, Text defaultValue) const override;
  float GetData(Text key, float defaultValue) const override;
  int GetData(Text key, int defaultValue) const override;
  bool HasData(Text key) const override;
  void DeleteData(Text key) override;
  void DeleteAllData() override;
  void OnInitHandle() override;
  void OnDeleteSaveFileHandle() override;  // every stored setting, not only this store's
  void OnLoadDataHandle(Text slotName) override { LoadDataSuccess("", slotName); }
  void OnSaveDataHandle(Text slotName, const SlotSaveParam* saveParam) override;
};

class SaveDataForICloud final : public BaseSaveData {
 public:
  explicit SaveDataForICloud(std::string userId);

 private:
  using BaseSaveData::GetData;
  using BaseSaveData::SetData;

  void SetData(Text key, Text value) override { ICloudManager::SaveDataToICloud(key, value); }
  std::string GetData(Text key, Text defaultValue) const override {
    return ICloudManager::GetDataFromICloud(key, defaultValue);
  }
  bool HasData(Text key) const override { return ICloudManager::HasDataFromICloud(key); }
  void DeleteData(Text key) override { ICloudManager::DeleteDataFromICloud(key); }
  void DeleteAllData() override { Log::Error("iCloud暂不支持删除所有数据!"); }
  void OnDeleteSaveFileHandle() override { Log::Error("iCloud暂不支持删除存档文件!"); }
  void OnLoadDataHandle(Text slotName) override { LoadDataSuccess("", slotName); }
  // Every write has gone through already.
  void OnSaveDataNowHandle(Text slotName, const SlotSaveParam*) override { SaveSuccess(slotName); }
};

}  // namespace Zubworks
}  // namespace game
