// A store that saves itself: after every load, at most once per save interval while it has changes,
// and when the game quits.
#pragma once

#include "data/save/base_save_data.h"

namespace game::Zubworks {

class BaseAutoSaveData : public BaseSaveData {
 public:
  bool IsDirty() const { return isDirty || IsSubDataDirty(); }

 protected:
  using BaseSaveData::BaseSaveData;

  // The back end calls this after every change.
  void AutoSave();
  // The actual write; must end in SaveSuccess or SaveFail.
  virtual void OnSaveDataHandle(Text slotName, const SlotSaveParam* saveParam) = 0;
  virtual void OnTickHandle() {}

  void OnInitHandle() override;
  void OnLoadDataSuccessHandle() override;
  void OnSaveDataNowHandle(Text slotName, const SlotSaveParam* saveParam) override;
  void OnDisposeHandle() override;
  void SaveFail(Text reason, Text slotName) override;

 private:
  void SetNextTime() { nextSaveTime = Time::Now() + Setting().saveInterval; }
  void TickHandle();
  void QuitHandle();
  void SaveIfChanged();

  bool isDirty = false;
  double nextSaveTime = 0;
  bool loopRunning_ = true;
  bool disposed_ = false;
};

}  // namespace game::Zubworks
