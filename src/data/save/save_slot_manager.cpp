/*
 * Saves, loads and deletes named slots of the default store, and keeps their descriptions in a
 * second store given to Init. The slot operations wrap the caller's handlers, so that a success
 * first updates the descriptions where needed, then raises the events, and answers the caller
 * last. The descriptions live in a map that is written to their store as one JSON text before a
 * save and read back after a load. Without a second store the slot operations skip the description
 * step.
 */
#include "data/save/save_slot_manager.h"

#include "data/save/save_data_manager.h"

namespace game {
namespace {

using Text = const std::string&;

PerRun<std::shared_ptr<Zubworks::BaseSaveData>> _slotDescriptionFile;
PerRun<std::unique_ptr<SlotDescriptionData>> _slotDescriptionData;

// Raises the event, then answers the caller.
template <class... Args>
Callback<Args...> Announced(PerRun<CallbackList<Args...>>& event, Callback<Args...> answer) {
  // The event is captured by reference, so it must outlive the callback; the ones passed here are
  // static members.
  return [&event, answer](Args... args) {
    event().Raise(args...);
    answer(args...);
  };
}

}  // namespace

void SlotDescriptionData::OnLoadAfterHandle(Text slotName) {
  std::string error;
  _slotDatas = FromJson<Zubworks::SaveValues>(Owner()->GetString(SLOT_DESCRIPTION_KEY, ""), &error);
  // Text that does not parse is handed to PreserveUnreadable before the map starts out empty,
  // because the next save writes the map under the same key.
  if (!error.empty()) PreserveUnreadable(SLOT_DESCRIPTION_KEY, error);
  if (!_slotDatas) _slotDatas.emplace();
  CacheSlotSaveParams();
}

void SlotDescriptionData::OnSaveBeforeHandle(Text slotName) {
  // Before the first load or description there is no map, and the stored text is left alone
  // instead of being overwritten with an empty one.
  if (_slotDatas) Owner()->SetString(SLOT_DESCRIPTION_KEY, ToJson(*_slotDatas));
}

void SlotDescriptionData::CacheSlotSaveParams() {
  if (!_slotDatas) return;
  _cacheSlotSaveParams.clear();
  for (const auto& slot : *_slotDatas) ReloadSlotParam(slot.first);
}

void SlotDescriptionData::ReloadSlotParam(Text slotName) {
  if (!HasSlotParam(slotName)) return;
  if (auto param = Owner()->Internal_LoadSlotSaveParam(slotName)) {
    _cacheSlotSaveParams[slotName] = std::move(param);
  }
}

void SlotDescriptionData::SaveSlotParam(Text slotName, Text description) {
  // An empty description adds no entry and saves nothing; one stored earlier for the slot stays.
  if (description.empty()) return;
  if (!_slotDatas) _slotDatas.emplace();
  (*_slotDatas)[slotName] = description;
  // Has to follow the assignment, as ReloadSlotParam ignores a slot that is not in the map.
  ReloadSlotParam(slotName);
  SaveNow();
}

void SlotDescriptionData::DeleteSlotParam(Text slotName) {
  if (!HasSlotParam(slotName)) return;
  _slotDatas->erase(slotName);
  _cacheSlotSaveParams.erase(slotName);
  SaveNow();
}

std::string SlotDescriptionData::GetSlotParam(Text slotName) const {
  return HasSlotParam(slotName) ? _slotDatas->at(slotName) : "";
}

std::shared_ptr<SlotSaveParam> SlotDescriptionData::GetSlotSaveParam(Text slotName) const {
  const auto found = _cacheSlotSaveParams.find(slotName);
  return found == _cacheSlotSaveParams.end() ? nullptr : found->second;
}

std::optional<SlotParamData> SlotDescriptionData::GetSlotParamData(Text slotName) const {
  // Only a missing description gives no result. A described slot without a cached picture still
  // returns its text, with a null icon.
  if (!HasSlotParam(slotName)) return std::nullopt;
  const auto param = GetSlotSaveParam(slotName);
  return SlotParamData{param ? param->icon : nullptr, GetSlotParam(slotName)};
}

void SaveSlotManager::Init(std::shared_ptr<Zubworks::BaseSaveData> store) {
  // Passing the same store again keeps it and its descriptions, where going on would dispose it.
  if (store == _slotDescriptionFile()) return;
  if (IsEnable()) _slotDescriptionFile()->Dispose();
  _slotDescriptionFile() = std::move(store);
  _slotDescriptionData().reset();
  if (!IsEnable()) return;
  // Within this class the plain name means the accessor function, so the type needs its namespace.
  _slotDescriptionData() = std::make_unique<game::SlotDescriptionData>();
  _slotDescriptionFile()->RegisterSubData(*_slotDescriptionData());
}

bool SaveSlotManager::IsEnable() { return _slotDescriptionFile() != nullptr; }

Ref<SlotDescriptionData> SaveSlotManager::SlotDescriptionData() {
  return _slotDescriptionData().get();
}

void SaveSlotManager::SaveSlot(Text slotName, const std::optional<SlotParamData>& slotParamData,
                               SuccessHandle successHandle, ErrorHandle failHandle) {
  const SlotParamData data = slotParamData.value_or(SlotParamData());
  // Runs only when the save succeeds. The description is stored first, so listeners to the change
  // event and the success event that follows can already read it. The text is copied into the
  // callback, which does not depend on the caller's argument staying alive.
  const auto saved = [info = data.info, answer = Announced(OnSlotSaveSuccessHandle,
                                                           std::move(successHandle))](Text slot) {
    if (IsEnable()) SlotDescriptionData()->SaveSlotParam(slot, info);
    SlotChanged(slot);
    answer(slot);
  };
  const SlotSaveParam param{data.icon};
  // A null pointer tells the store that this save brings no picture.
  SaveDataManager::Default().SaveSlot(slotName, param.icon ? &param : nullptr, saved,
                                      Announced(OnSlotSaveFailHandle, std::move(failHandle)));
}

void SaveSlotManager::LoadSlot(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
  SaveDataManager::Default().LoadSlot(slotName,
                                      Announced(OnSlotLoadSuccessHandle, std::move(successHandle)),
                                      Announced(OnSlotLoadFailHandle, std::move(failHandle)));
}

void SaveSlotManager::DeleteSlot(Text slotName, SuccessHandle successHandle,
                                 ErrorHandle failHandle) {
  const auto deleted =
      [answer = Announced(OnSlotDeleteSuccessHandle, std::move(successHandle))](Text slot) {
        // The description goes only after the slot itself was deleted, so a failed delete leaves
        // it in place.
        if (IsEnable()) SlotDescriptionData()->DeleteSlotParam(slot);
        SlotChanged(slot);
        answer(slot);
      };
  SaveDataManager::Default().DeleteSlot(slotName, deleted,
                                        Announced(OnSlotDeleteFailHandle, std::move(failHandle)));
}

bool SaveSlotManager::HasSlot(Text slotName) {
  return SaveDataManager::Default().HasSlot(slotName);
}

}  // namespace game
