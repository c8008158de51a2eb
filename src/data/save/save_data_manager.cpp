/*
 * Holds the default, global and cloud stores and decides which of them a caller gets. Default and
 * iCloud build their store on first use, while Global falls back on whatever Default returns.
 * Replacing the default or global store goes through Install, which disposes the old store and
 * then points the matching dispatcher at the new one. The dispatcher passes the store's events on,
 * so its own listeners need not register again.
 */
#include "data/save/save_data_manager.h"

#include "data/save/platform_stores.h"

namespace game {
namespace {

using Zubworks::BaseSaveData;
using Text = const std::string&;

PerRun<std::shared_ptr<BaseSaveData>> m_defalut;
PerRun<std::shared_ptr<BaseSaveData>> m_global;
PerRun<std::shared_ptr<BaseSaveData>> m_icloud;

void Install(std::shared_ptr<BaseSaveData> store, std::shared_ptr<BaseSaveData>& place,
             SaveEventDispatcher& events) {
  // Setting the store that is already in place must do nothing, or the store in use would be
  // disposed.
  if (store == place) return;
  if (place) place->Dispose();
  place = std::move(store);
  events.Internal_Register(place.get());
}

}  // namespace

void SaveEventDispatcher::Internal_Register(Ref<BaseSaveData> store) {
  if (_saveData) RemoveListener(*_saveData);
  _saveData = store;
  if (store) AddListener(*store);
}

// Each callback is added under `this`, the key by which RemoveListener takes it off again. An
// event added here needs its removal there too, or a replaced store would go on raising it. The
// slot name is dropped, and only the reason of a failure is passed on.
void SaveEventDispatcher::AddListener(BaseSaveData& store) {
  store.OnSavingHandle.Add(this, [this](Text) { OnSavingHandle.Raise(); });
  store.OnSaveEndHandle.Add(this, [this](Text) { OnSaveEndHandle.Raise(); });
  store.OnSaveSuccessHandle.Add(this, [this](Text) { OnSaveSuccessHandle.Raise(); });
  store.OnLoadSuccessHandle.Add(this, [this](Text) { OnReloadHandle.Raise(); });
  store.OnDeleteSuccessHandle.Add(this, [this](Text) { OnDeleteSuccessHandle.Raise(); });
  store.OnSaveErrorHandle.Add(this, [this](Text, Text why) { OnSaveFailHandle.Raise(why); });
  store.OnLoadErrorHandle.Add(this, [this](Text, Text why) { OnLoadFailHandle.Raise(why); });
  store.OnDeleteErrorHandle.Add(this, [this](Text, Text why) { OnDeleteErrorHandle.Raise(why); });
}

void SaveEventDispatcher::RemoveListener(BaseSaveData& store) {
  for (auto* event : {&store.OnSavingHandle, &store.OnSaveEndHandle, &store.OnSaveSuccessHandle,
                      &store.OnLoadSuccessHandle, &store.OnDeleteSuccessHandle}) {
    event->RemoveAll(this);
  }
  for (auto* event :
       {&store.OnSaveErrorHandle, &store.OnLoadErrorHandle, &store.OnDeleteErrorHandle}) {
    event->RemoveAll(this);
  }
}

BaseSaveData& SaveDataManager::Default() {
  if (!m_defalut()) m_defalut() = std::make_shared<Zubworks::SaveDataForSettingsStore>("");
  return *m_defalut();
}

BaseSaveData& SaveDataManager::Global() { return m_global() ? *m_global() : Default(); }

BaseSaveData& SaveDataManager::iCloud() {
  if (!ICloudManager::IcloudAllowd()) {
    if (m_icloud()) m_icloud()->Dispose();
    return Default();
  }
  if (!m_icloud()) m_icloud() = std::make_shared<Zubworks::SaveDataForICloud>("");
  return *m_icloud();
}

void SaveDataManager::SetDefault(std::shared_ptr<Store> store) {
  Install(std::move(store), m_defalut(), defaultEvent());
}

void SaveDataManager::SetGlobal(std::shared_ptr<Store> store) {
  Install(std::move(store), m_global(), globalEvent());
}

}  // namespace game
