// The abstract save store: typed values under text keys, and requests to load, save and delete them
// that answer through callbacks and events. An empty slot name is the slot of automatic saves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game.h"

namespace engine {
struct Image;
}

namespace game {

class ISubSaveData;

// What goes with a slot besides its values.
struct SlotSaveParam {
  std::shared_ptr<const Image> icon;
};

namespace Zubworks {

struct BaseSaveSetting {
  virtual ~BaseSaveSetting() = default;

  bool debugMode = false;  // log every write and every step
  float saveInterval = 5;  // seconds of game time between automatic saves, at least
};

// Hold a store in a shared_ptr: a request then survives a callback that replaces the store.
// A concrete store ends its constructor with OnInitHandle().
class BaseSaveData : public Tracked, public std::enable_shared_from_this<BaseSaveData> {
 public:
  using Text = const std::string&;
  using SuccessHandle = Callback<Text>;      // slot name
  using ErrorHandle = Callback<Text, Text>;  // slot name, reason

  CallbackList<Text> OnSavingHandle, OnSaveEndHandle;
  CallbackList<Text> OnSaveSuccessHandle, OnLoadSuccessHandle, OnDeleteSuccessHandle;
  CallbackList<Text, Text> OnSaveErrorHandle, OnLoadErrorHandle, OnDeleteErrorHandle;

  BaseSaveData(const BaseSaveData&) = delete;
  // Drops the sub-records and whatever is unsaved.
  virtual void Dispose();

  // A key is prefixed with the user id, when there is one. A number whose text is none reads as 0.
  void SetString(Text key, Text value);
  void SetFloat(Text key, float value);
  void SetInt(Text key, int value);
  void SetBool(Text key, bool value) { SetInt(key, value ? 1 : 0); }
  void SetEnum(Text key, NamedEnum auto value) { SetInt(key, static_cast<int>(value)); }
  std::string GetString(Text key, Text defaultValue) const;
  float GetFloat(Text key, float defaultValue) const;
  int GetInt(Text key, int defaultValue) const;
  bool GetBool(Text key, bool defaultValue) const { return GetInt(key, defaultValue ? 1 : 0) != 0; }
  int GetEnum(Text key, NamedEnum auto defaultValue) const {
    return GetInt(key, static_cast<int>(defaultValue));
  }
  bool HasKey(Text key) const { return HasData(ExchangeKey(key)); }
  void DeleteKey(Text key);
  void DeleteAll();

  void LoadData(SuccessHandle successHandle, ErrorHandle failHandle);
  void LoadData(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle);
  // Dropped, without any answer, while the store is busy.
  void SaveDataNow(Text slotName = "", const SlotSaveParam* saveParam = nullptr);
  void SaveSlot(Text slotName, const SlotSaveParam* saveParam, SuccessHandle successHandle,
                ErrorHandle failHandle);
  void LoadSlot(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle);
  void DeleteSlot(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle);
  bool HasSlot(Text slotName) const { return OnHasSlotHandle(slotName); }
  void DeleteSaveFile() { OnDeleteSaveFileHandle(); }
  std::shared_ptr<SlotSaveParam> Internal_LoadSlotSaveParam(Text slotName) const {
    return OnLoadSlotSaveParamHandle(slotName);
  }
  // Puts a copy of what was last loaded where no save overwrites it. False when it cannot.
  virtual bool KeepCopy() { return false; }

  // A record registered after the load reads its data at once.
  void RegisterSubData(ISubSaveData& subData);
  void UnRegisterSubData(ISubSaveData& subData);

  Text UserId() const { return _userId; }
  const BaseSaveSetting& Setting() const { return *_saveSetting; }
  bool HasDataPrepared() const { return _hasDataPrepared; }  // a load has succeeded
  bool IsSaving() const { return _isSaving; }
  bool IsBusy() const { return _isLoading || _isSaving; }
  bool IsSubDataDirty() const;

 protected:
  BaseSaveData(std::string userId, std::shared_ptr<const BaseSaveSetting> setting);

  // The values, under full keys. Numbers are kept as text unless a back end knows better.
  virtual void SetData(Text key, Text value) = 0;
  virtual void SetData(Text key, float value);
  virtual void SetData(Text key, int value);
  virtual std::string GetData(Text key, Text defaultValue) const = 0;
  virtual float GetData(Text key, float defaultValue) const;
  virtual int GetData(Text key, int defaultValue) const;
  virtual bool HasData(Text key) const = 0;
  virtual void DeleteData(Text key) = 0;
  virtual void DeleteAllData() = 0;

  virtual void OnInitHandle() {}
  virtual void OnLoadDataSuccessHandle() {}
  virtual void OnDataLoadedHandle(Text data, Text slotName) {}
  virtual void OnDeleteSaveFileHandle() = 0;
  // These must end in one of the reports below.
  virtual void OnLoadDataHandle(Text slotName) = 0;
  virtual void OnSaveDataNowHandle(Text slotName, const SlotSaveParam* saveParam) = 0;
  // A store without slots keeps these.
  virtual std::shared_ptr<SlotSaveParam> OnLoadSlotSaveParamHandle(Text slotName) const {
    return {};
  }
  virtual void OnDeleteSlotHandle(Text slotName) {}
  virtual bool OnHasSlotHandle(Text slotName) const { return false; }
  virtual bool IsSupportSlot() const { return false; }
  virtual void OnDisposeHandle() {}

  void LoadDataSuccess(Text data, Text slotName);
  void LoadDataFail(Text reason, Text slotName);
  void Saving(Text slotName);
  void SaveEnd(Text slotName);
  void SaveSuccess(Text slotName);
  virtual void SaveFail(Text reason, Text slotName);
  void SaveSlotSuccess(Text slotName) { _slotSaveSuccessHandle(slotName); }
  void SaveSlotFail(Text slotName, Text reason) { _slotSaveFailHandle(slotName, reason); }
  void DeleteSuccess(Text slotName);
  void DeleteFail(Text reason, Text slotName);

  // Silent outside debug mode.
  void LogInfo(Text text) const { LogDebug(LogLevel::Info, text); }
  void LogError(Text text) const { LogDebug(LogLevel::Error, text); }

 private:
  std::string ExchangeKey(Text key) const { return _userId.empty() ? key : _userId + "_" + key; }
  bool CheckSupportSlot() const;
  void TellSubDatas(void (ISubSaveData::*notice)(Text), Text slotName) const;
  void LogDebug(LogLevel level, Text text) const;

  std::shared_ptr<const BaseSaveSetting> _saveSetting;
  SuccessHandle _successHandle, _slotSaveSuccessHandle, _deleteSuccessHandle;
  ErrorHandle _failHandle, _slotSaveFailHandle, _deleteFailHandle;
  std::string _userId;
  bool _hasDataPrepared = false;
  std::vector<Ref<ISubSaveData>> _subSaveDatas;
  bool _isLoading = false;
  bool _isSaving = false;
};

}  // namespace Zubworks
}  // namespace game
