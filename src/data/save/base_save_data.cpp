/*
 * Adds the user prefix to keys before they reach the back end's virtual methods, and drives
 * loading and saving as request and answer. A request raises a busy flag and calls a hook; the
 * hook ends in a report that lowers the flag and calls back. The callbacks wait in members, so a
 * second load replaces those of an unanswered one. Sub-records are told after a load and on both
 * sides of a write.
 */
#include "data/save/base_save_data.h"

#include <algorithm>

#include "data/number_text.h"
#include "data/save/sub_save_data.h"

namespace game::Zubworks {

BaseSaveData::BaseSaveData(std::string userId, std::shared_ptr<const BaseSaveSetting> setting)
    : _saveSetting(setting ? std::move(setting) : std::make_shared<BaseSaveSetting>()),
      _userId(std::move(userId)) {}

void BaseSaveData::Dispose() {
  _subSaveDatas.clear();
  OnDisposeHandle();
}

void BaseSaveData::SetString(Text key, Text value) {
  SetData(ExchangeKey(key), value);
  LogInfo(fmt::format("SetString:key={} value={}", ExchangeKey(key), value));
}

void BaseSaveData::SetFloat(Text key, float value) {
  SetData(ExchangeKey(key), value);
  LogInfo(fmt::format("SetFloat:key={} value={}", ExchangeKey(key), FloatToText(value)));
}

void BaseSaveData::SetInt(Text key, int value) {
  SetData(ExchangeKey(key), value);
  LogInfo(fmt::format("SetInt:key={} value={}", ExchangeKey(key), value));
}

std::string BaseSaveData::GetString(Text key, Text defaultValue) const {
  return GetData(ExchangeKey(key), defaultValue);
}

float BaseSaveData::GetFloat(Text key, float defaultValue) const {
  return GetData(ExchangeKey(key), defaultValue);
}

int BaseSaveData::GetInt(Text key, int defaultValue) const {
  return GetData(ExchangeKey(key), defaultValue);
}

void BaseSaveData::DeleteKey(Text key) {
  // HasKey adds the user prefix itself, so it takes the bare key: with user 7, gold becomes 7_gold
  // once, not twice. A missing key ends here, unlogged.
  if (!HasKey(key)) return;
  LogInfo("DeleteKey:key=" + ExchangeKey(key));
  DeleteData(ExchangeKey(key));
}

void BaseSaveData::DeleteAll() {
  // No key is passed, so the user prefix does not narrow what the back end deletes.
  DeleteAllData();
  LogInfo("DeleteAll");
}

void BaseSaveData::SetData(Text key, float value) { SetData(key, FloatToText(value)); }
void BaseSaveData::SetData(Text key, int value) { SetData(key, std::to_string(value)); }

float BaseSaveData::GetData(Text key, float defaultValue) const {
  // The presence test comes first because a missing key would otherwise read as 0: with a default
  // of 5 it must give 5, while a stored 0 stays 0.
  return HasData(key) ? FloatFromText(GetData(key, "")) : defaultValue;
}

int BaseSaveData::GetData(Text key, int defaultValue) const {
  return HasData(key) ? IntFromText(GetData(key, "")) : defaultValue;
}

void BaseSaveData::LoadData(SuccessHandle successHandle, ErrorHandle failHandle) {
  LoadData("", std::move(successHandle), std::move(failHandle));
}

void BaseSaveData::LoadData(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
  // The callback may drop the last shared_ptr to this store while the hook is still running.
  const auto keepAlive = weak_from_this().lock();
  _successHandle = std::move(successHandle);
  _failHandle = std::move(failHandle);
  // Set before the hook, which may report at once; set after it, the flag would stay up and block
  // saving.
  _isLoading = true;
  OnLoadDataHandle(slotName);
}

void BaseSaveData::LoadDataSuccess(Text data, Text slotName) {
  _isLoading = false;
  _hasDataPrepared = true;
  // The back end takes in the data before anyone is told, since the callback and the sub-records
  // may read values.
  OnDataLoadedHandle(data, slotName);
  _failHandle = nullptr;
  // The member is emptied before the call, so a load started inside the callback keeps the handler
  // it sets.
  std::exchange(_successHandle, nullptr)(slotName);
  TellSubDatas(&ISubSaveData::Internal_LoadDataAfter, slotName);
  OnLoadDataSuccessHandle();
  OnLoadSuccessHandle.Raise(slotName);
}

void BaseSaveData::LoadDataFail(Text reason, Text slotName) {
  _isLoading = false;
  _successHandle = nullptr;
  std::exchange(_failHandle, nullptr)(slotName, reason);
  OnLoadErrorHandle.Raise(slotName, reason);
}

void BaseSaveData::SaveDataNow(Text slotName, const SlotSaveParam* saveParam) {
  if (IsBusy()) return;
  const auto keepAlive = weak_from_this().lock();
  // A listener that throws must not leave the store saving, and so deaf, for the rest of the run.
  Guarded([&] { Saving(slotName); });
  // The busy flag is up by now, so a save that a sub-record asks for here is dropped, while the
  // values it writes still go into this one.
  TellSubDatas(&ISubSaveData::Internal_SaveDataBefore, slotName);
  OnSaveDataNowHandle(slotName, saveParam);
  TellSubDatas(&ISubSaveData::Internal_SaveDataAfter, slotName);
}

void BaseSaveData::Saving(Text slotName) {
  // The flag changes before the event is raised, so a listener that asks for a save is turned away
  // instead of recursing.
  if (!std::exchange(_isSaving, true)) OnSavingHandle.Raise(slotName);
}

void BaseSaveData::SaveEnd(Text slotName) {
  if (std::exchange(_isSaving, false)) OnSaveEndHandle.Raise(slotName);
}

void BaseSaveData::SaveSuccess(Text slotName) {
  SaveEnd(slotName);
  OnSaveSuccessHandle.Raise(slotName);
  if (!slotName.empty()) SaveSlotSuccess(slotName);
}

void BaseSaveData::SaveFail(Text reason, Text slotName) {
  SaveEnd(slotName);
  OnSaveErrorHandle.Raise(slotName, reason);
  if (!slotName.empty()) SaveSlotFail(slotName, reason);
}

bool BaseSaveData::CheckSupportSlot() const {
  if (!IsSupportSlot()) Log::Error("该存档模块不支持槽!");
  return IsSupportSlot();
}

void BaseSaveData::SaveSlot(Text slotName, const SlotSaveParam* saveParam,
                            SuccessHandle successHandle, ErrorHandle failHandle) {
  // Refused before the callbacks are stored, so those of a save under way stay in place.
  if (!CheckSupportSlot() || IsBusy()) return;
  _slotSaveSuccessHandle = std::move(successHandle);
  _slotSaveFailHandle = std::move(failHandle);
  SaveDataNow(slotName, saveParam);
}

void BaseSaveData::LoadSlot(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
  if (CheckSupportSlot()) LoadData(slotName, std::move(successHandle), std::move(failHandle));
}

void BaseSaveData::DeleteSlot(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
  const auto keepAlive = weak_from_this().lock();
  _deleteSuccessHandle = std::move(successHandle);
  _deleteFailHandle = std::move(failHandle);
  OnDeleteSlotHandle(slotName);
}

void BaseSaveData::DeleteSuccess(Text slotName) {
  OnDeleteSuccessHandle.Raise(slotName);
  _deleteSuccessHandle(slotName);
}

void BaseSaveData::DeleteFail(Text reason, Text slotName) {
  OnDeleteErrorHandle.Raise(slotName, reason);
  _deleteFailHandle(slotName, reason);
}

void BaseSaveData::RegisterSubData(ISubSaveData& subData) {
  if (std::find(_subSaveDatas.begin(), _subSaveDatas.end(), &subData) != _subSaveDatas.end())
    return;
  subData.Internal_Init(*this);
  _subSaveDatas.emplace_back(&subData);
  if (_hasDataPrepared) subData.Internal_LoadDataAfter("");
}

void BaseSaveData::UnRegisterSubData(ISubSaveData& subData) { std::erase(_subSaveDatas, &subData); }

bool BaseSaveData::IsSubDataDirty() const {
  return std::any_of(
      _subSaveDatas.begin(), _subSaveDatas.end(),
      [](const Ref<ISubSaveData>& subData) { return subData && subData->IsDirty(); });
}

void BaseSaveData::TellSubDatas(void (ISubSaveData::*notice)(Text), Text slotName) const {
  // The loop runs over a copy because a notice may register or unregister records. Each call is
  // guarded by itself, so one that throws does not keep the rest from being told.
  for (const Ref<ISubSaveData>& subData : std::vector(_subSaveDatas)) {
    if (subData) Guarded([&] { ((*subData).*notice)(slotName); });
  }
}

void BaseSaveData::LogDebug(LogLevel level, Text text) const {
  if (_saveSetting->debugMode) Log::Write(level, fmt::format("[Debug Slot_{}]:{}", _userId, text));
}

}  // namespace game::Zubworks
