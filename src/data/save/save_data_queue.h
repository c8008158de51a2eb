// Loads several stores one after another, and answers once for them all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/save/base_save_data.h"

namespace game {

// Each load starts inside the success callback of the one before. So the queue answers before any
// of its stores has told its sub-records, saved or raised its load event.
class SaveDataQueue : public Tracked {
 public:
  using SuccessHandle = Callback<>;
  using ErrorHandle = Callback<const std::string&>;  // reason

  void Add(std::shared_ptr<Zubworks::BaseSaveData> store) {
    _cacheDatas.push_back(std::move(store));
  }
  // Ignored during a run. The first store that fails ends the run.
  void StartLoad(SuccessHandle successHandle, ErrorHandle failHandle);
  void Stop();
  void Destroy() {
    if (_isBusy) Stop();
  }

 private:
  void Next();
  void LoadSuccess(const std::string& slotName) { Next(); }
  void LoadFail(const std::string& slotName, const std::string& reason);

  std::vector<std::shared_ptr<Zubworks::BaseSaveData>> _cacheDatas;
  bool _isBusy = false;
  SuccessHandle _successHandle;
  ErrorHandle _failHandle;
};

}  // namespace game
