#include "data/save/base_auto_save_data.h"

#include "shell/app/frame_manager.h"

namespace game::Zubworks {

void BaseAutoSaveData::OnInitHandle() {
  ZubFrameManager::AddFrameUpdate({this, &BaseAutoSaveData::TickHandle});
  Frame::On(Phase::Quit).Add(this, &BaseAutoSaveData::QuitHandle);
}

void BaseAutoSaveData::OnDisposeHandle() {
  disposed_ = true;  // The lists below may be running, and finish their round first.
  ZubFrameManager::RemoveFrameUpdate({this, &BaseAutoSaveData::TickHandle});
  Frame::On(Phase::Quit).Remove(this, &BaseAutoSaveData::QuitHandle);
}

void BaseAutoSaveData::AutoSave() {
  isDirty = true;
  if (!loopRunning_) SaveIfChanged();
}

void BaseAutoSaveData::TickHandle() {
  const auto keepAlive = weak_from_this().lock();
  if (Time::Now() >= nextSaveTime) SaveIfChanged();
  OnTickHandle();
}

void BaseAutoSaveData::QuitHandle() {
  loopRunning_ = false;  // No frame will come for what is written during the teardown.
  SaveIfChanged();
}

void BaseAutoSaveData::SaveIfChanged() {
  if (HasDataPrepared() && IsDirty() && !disposed_) SaveDataNow();
}

void BaseAutoSaveData::OnLoadDataSuccessHandle() {
  isDirty = false;
  SetNextTime();
  if (!disposed_) SaveDataNow();
}

void BaseAutoSaveData::OnSaveDataNowHandle(Text slotName, const SlotSaveParam* saveParam) {
  // The mark is about the unnamed slot, which saving a named one leaves as it was.
  if (slotName.empty()) isDirty = false;
  SetNextTime();
  OnSaveDataHandle(slotName, saveParam);
}

void BaseAutoSaveData::SaveFail(Text reason, Text slotName) {
  if (slotName.empty()) isDirty = true;  // Try again at the next interval.
  BaseSaveData::SaveFail(reason, slotName);
}

}  // namespace game::Zubworks
