// Named copies of the default store, each with an optional description and picture. The login sets
// the descriptions up only when it is started with slots on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/save/base_save_data.h"
#include "data/save/save_format.h"
#include "data/save/sub_save_data.h"

namespace game {

struct SlotParamData {
  std::shared_ptr<const Image> icon;
  std::string info;
};

// The descriptions of all slots, kept in a store of their own, and a cache of their pictures.
// A slot saved without a description is not listed here.
class SlotDescriptionData final : public SubSaveData {
 public:
  using Text = const std::string&;
  static constexpr const char* SLOT_DESCRIPTION_KEY = "SlotDescription";

  // Both save the store at once.
  void SaveSlotParam(Text slotName, Text description);
  void DeleteSlotParam(Text slotName);

  bool HasSlotParam(Text slotName) const { return _slotDatas && _slotDatas->contains(slotName); }
  std::string GetSlotParam(Text slotName) const;
  std::shared_ptr<SlotSaveParam> GetSlotSaveParam(Text slotName) const;
  std::optional<SlotParamData> GetSlotParamData(Text slotName) const;
  int ExistSlotCount() const { return _slotDatas ? static_cast<int>(_slotDatas->size()) : 0; }

  void CacheSlotSaveParams();
  void ReloadSlotParam(Text slotName);

 private:
  void OnLoadAfterHandle(Text slotName) override;
  void OnSaveBeforeHandle(Text slotName) override;

  std::optional<Zubworks::SaveValues> _slotDatas;  // none until the first load
  std::map<std::string, std::shared_ptr<SlotSaveParam>> _cacheSlotSaveParams;
};

class SaveSlotManager {
 public:
  using Text = const std::string&;
  using SuccessHandle = Zubworks::BaseSaveData::SuccessHandle;
  using ErrorHandle = Zubworks::BaseSaveData::ErrorHandle;

  // Slot name; and the reason, for the failures.
  static inline PerRun<CallbackList<Text>> OnSlotChangedHandle, OnSlotSaveSuccessHandle,
      OnSlotLoadSuccessHandle, OnSlotDeleteSuccessHandle;
  static inline PerRun<CallbackList<Text, Text>> OnSlotSaveFailHandle, OnSlotLoadFailHandle,
      OnSlotDeleteFailHandle;

  // Takes the store of the descriptions, which the caller then loads. Without one, slots still
  // work but have no descriptions.
  static void Init(std::shared_ptr<Zubworks::BaseSaveData> store);
  static bool IsEnable();
  static Ref<game::SlotDescriptionData> SlotDescriptionData();

  static void SaveSlot(Text slotName, const std::optional<SlotParamData>& slotParamData,
                       SuccessHandle successHandle, ErrorHandle failHandle);
  // The loaded slot also becomes the automatic save.
  static void LoadSlot(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle);
  static void DeleteSlot(Text slotName, SuccessHandle successHandle, ErrorHandle failHandle);
  static bool HasSlot(Text slotName);
  static void SlotChanged(Text slotName) { OnSlotChangedHandle().Raise(slotName); }
};

}  // namespace game
