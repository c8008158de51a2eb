// The store that holds the game's progress: all values in memory, written whole to one file per
// slot. docs/saves.md describes the files and what happens when one is damaged.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/save/base_auto_save_data.h"
#include "data/save/save_format.h"

namespace game::Zubworks {

// Keeps its values as a map of texts, which a back end persists as JSON.
class BaseFileSaveData : public BaseAutoSaveData {
 public:
  // These throw SaveFormatError and then change nothing.
  std::string JsonData() const { return ValuesToJson(cacheData); }
  std::string JsonBytes() const { return StringToBytes(JsonData()); }
  void SetJsonData(Text json);  // the empty text keeps the present values

  // Hand over what was read elsewhere, as a load of that slot. What cannot be decoded fails it.
  void LoadSaveData(Text json, Text slotName);
  // The same, for the bytes of a save file.
  void LoadSaveData(std::span<const std::byte> bytes, Text slotName);

 protected:
  using BaseAutoSaveData::BaseAutoSaveData;
  using BaseAutoSaveData::GetData;
  using BaseAutoSaveData::SetData;

  void SetData(Text key, Text value) override;
  std::string GetData(Text key, Text defaultValue) const override;
  bool HasData(Text key) const override { return cacheData.contains(key); }
  void DeleteData(Text key) override;
  void DeleteAllData() override;
  void OnDataLoadedHandle(Text data, Text slotName) override { SetJsonData(data); }

 private:
  SaveValues cacheData;
};

struct SaveSettingForFile : BaseSaveSetting {
  bool autoBackup = false;  // copy the file at every load
};

class SaveDataForFile final : public BaseFileSaveData {
 public:
  SaveDataForFile(std::string userId, std::string savePath, std::string fileName,
                  std::shared_ptr<const BaseSaveSetting> setting = nullptr);

  // Why values that decode cannot be played on, or none. The login judges the progress record so.
  using ContentCheck = std::function<std::optional<std::string>(const SaveValues&)>;
  void SetContentCheck(ContentCheck check) { contentCheck_ = std::move(check); }

  // The last load failed because the file is damaged, not because it could not be read. Damaged is
  // what cannot be decoded, fails the content check, is no regular file, or holds no data at all
  // (zeros, an empty text, null) while a backup does.
  bool IsDamaged() const { return damaged_; }
  // Call before LoadData. When the unnamed slot's file is damaged, sets it aside, and the next load
  // takes the most recently written backup that holds data and passes the check; without one, what
  // of the file decodes, as it is; else nothing. The save after that load replaces the file. Logs
  // what it did. When the file cannot be set aside, the load plays on all the same, and every save
  // fails until it can be. A sound, missing or unreadable file stays as it is.
  void RecoverDamagedFile();
  bool KeepCopy() override;

  // The paths throw FileError for a user id or slot name that holds a separator or a NUL.
  Text BaseFolderPath() const { return _savePath; }
  std::string FolderPath() const { return _savePath + "/savedatas"; }
  std::string FileName() const;
  std::string GetFilePath(Text slotName) const;
  std::string BackupFolderPath() const { return _savePath + "/savedatas_backup"; }
  std::string BackupFilePath() const;
  std::string DamagedFolderPath() const { return _savePath + "/savedatas_damaged"; }
  std::string CaptureFolder() const { return FolderPath() + "/capture/"; }
  std::string GetCapturePath(Text slotName) const;

  const SaveSettingForFile* CurrentSetting() const;
  std::shared_ptr<const Image> LoadSlotCapture(Text slotName) const;

 private:
  void OnLoadDataHandle(Text slotName) override;
  void OnSaveDataHandle(Text slotName, const SlotSaveParam* saveParam) override;
  void OnDeleteSlotHandle(Text slotName) override;
  void OnDeleteSaveFileHandle() override { DeleteSlot("", nullptr, nullptr); }
  bool OnHasSlotHandle(Text slotName) const override;
  bool IsSupportSlot() const override { return true; }
  std::shared_ptr<SlotSaveParam> OnLoadSlotSaveParamHandle(Text slotName) const override;

  void SaveSlotCapture(Text slotName, const Image& icon) const;
  void BackUpSaveFile(Text bytes) const;
  // Decodes, holds data and passes the check.
  bool IsGood(Text bytes) const;
  std::optional<std::string> FaultOf(Text bytes) const;
  std::string NewestGoodBackup() const;
  std::string AsideName(int number) const;
  std::string SetAside(Text path, const std::optional<std::string>& bytes) const;
  void DeleteLeftovers() const;

  std::string _savePath;
  std::string _fileName;
  std::string loadedSlot_;
  ContentCheck contentCheck_;
  bool damaged_ = false;
  std::optional<std::string> standIn_;  // the text that the next load takes, after a recovery
  bool damagedInPlace_ = false;         // a recovery could not set the file aside
};

}  // namespace game::Zubworks
