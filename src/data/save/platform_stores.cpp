/*
 * Passes values straight to the stored settings in their own types, so there is no cache to fill
 * and loading succeeds at once. A change reaches the settings immediately and marks the store for
 * the automatic save, which has the settings written out.
 */
#include "data/save/platform_stores.h"

#include "engine/io/stored_settings.h"

namespace game::Zubworks {

SaveDataForSettingsStore::SaveDataForSettingsStore(std::string userId,
                                                   std::shared_ptr<const BaseSaveSetting> setting)
    : BaseAutoSaveData(std::move(userId), std::move(setting)) {
  // Called here because a virtual call from a base constructor would not reach this class's
  // override.
  OnInitHandle();
}

void SaveDataForSettingsStore::OnInitHandle() {
  BaseAutoSaveData::OnInitHandle();
  // Marks the store prepared and, through the automatic save, writes the settings once right away.
  LoadDataSuccess("", "");
}

void SaveDataForSettingsStore::SetData(Text key, Text value) {
  StoredSettings::SetString(key, value);
  AutoSave();
}

void SaveDataForSettingsStore::SetData(Text key, float value) {
  StoredSettings::SetFloat(key, value);
  AutoSave();
}

void SaveDataForSettingsStore::SetData(Text key, int value) {
  StoredSettings::SetInt(key, value);
  AutoSave();
}

std::string SaveDataForSettingsStore::GetData(Text key, Text defaultValue) const {
  return StoredSettings::GetString(key, defaultValue);
}

float SaveDataForSettingsStore::GetData(Text key, float defaultValue) const {
  return StoredSettings::GetFloat(key, defaultValue);
}

int SaveDataForSettingsStore::GetData(Text key, int defaultValue) const {
  return StoredSettings::GetInt(key, defaultValue);
}

bool SaveDataForSettingsStore::HasData(Text key) const { return StoredSettings::Has(key); }

void SaveDataForSettingsStore::DeleteData(Text key) {
  StoredSettings::Delete(key);
  AutoSave();
}

void SaveDataForSettingsStore::DeleteAllData() {
  Log::Error("该存档系统支持多槽存档，以防出错，不允许SettingsStore删除所有数据");
}

void SaveDataForSettingsStore::OnDeleteSaveFileHandle() { StoredSettings::DeleteAll(); }

void SaveDataForSettingsStore::OnSaveDataHandle(Text slotName, const SlotSaveParam* saveParam) {
  if (!StoredSettings::Save()) {
    SaveFail("无法写入存储的设置", slotName);
    return;
  }
  SaveSuccess(slotName);
  LogInfo("SaveDataForSettingsStore存储成功");
}

SaveDataForICloud::SaveDataForICloud(std::string userId)
    : BaseSaveData(std::move(userId), nullptr) {
  // Nothing is loaded here, so the store does not count as prepared until a LoadData call.
  OnInitHandle();
}

}  // namespace game::Zubworks
