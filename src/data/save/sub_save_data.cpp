/*
 * Binds a sub-record to its store and passes immediate saves and unreadable texts on to it.
 */
#include "data/save/sub_save_data.h"

#include "data/save/base_save_data.h"

namespace game {

void SubSaveData::Internal_Init(Zubworks::BaseSaveData& store) {
  // Set before the hook runs, so that OnInitHandle can already use the store.
  owner = &store;
  OnInitHandle();
}

void SubSaveData::SaveNow() {
  if (owner) owner->SaveDataNow();
}

void SubSaveData::PreserveUnreadable(const std::string& key, const std::string& reason) {
  Log::Error("存档记录{}无法读取：{}", key, reason);
  if (!owner->KeepCopy()) owner->SetString(key + "_Unreadable", owner->GetString(key, ""));
}

}  // namespace game
