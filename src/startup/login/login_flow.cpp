/*
 * Opens the player's save stores and reports the outcome through two callbacks. CreateLoginFlow
 * builds and initialises a DefaultLoginFlow; StartLogin keeps the callbacks and calls
 * OnLoginHandle, which queues the stores and ends in LoginSuccessHandle or LoginFailHandle. The
 * same flow object serves repeated attempts, so a damaged file found by one attempt changes what
 * the next one does.
 */
#include "startup/login/login_flow.h"

#include "data/player/game_sub_data.h"
#include "data/save/save_data_for_file.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_data_queue.h"
#include "data/save/save_slot_manager.h"
#include "engine/platform/device.h"
#include "shell/util/main_thread_dispatcher.h"

namespace game {
namespace {

using Zubworks::SaveDataForFile;

// Opens the local save file. The stores are installed before they load, and stay so on a failure.
class DefaultLoginFlow : public BaseLoginFlow {
 public:
  bool FoundDamagedSave() const override { return saveFile_ && saveFile_->IsDamaged(); }

 private:
  void OnLoginHandle() override {
    // Must be read before saveFile_ is replaced below, as the answer belongs to the previous
    // attempt. On the first attempt saveFile_ is null and this is false; after a failure on a
    // damaged file it is true, and the new store is told to recover.
    const bool recover = FoundDamagedSave();
    queue_ = std::make_unique<SaveDataQueue>();

    const auto setting = std::make_shared<Zubworks::SaveSettingForFile>();
    setting->autoBackup = true;
    saveFile_ = Enqueue("savedata", setting);
    // A save that has lost its progress record is damaged: else Continue would be greyed, and only
    // a new game would let the player go on.
    saveFile_->SetContentCheck(&GameSubData::FaultOf);
    if (recover) saveFile_->RecoverDamagedFile();
    SaveDataManager::SetDefault(saveFile_);
    if (IsEnableSlot()) {
      SaveDataManager::SetGlobal(Enqueue("settings"));
      SaveSlotManager::Init(Enqueue("slotDescription"));
    }
    queue_->StartLoad({this, &DefaultLoginFlow::LoginSuccessHandle},
                      {this, &DefaultLoginFlow::LoginFailHandle});
  }

  std::shared_ptr<SaveDataForFile> Enqueue(
      const char* name, std::shared_ptr<const Zubworks::BaseSaveSetting> setting = nullptr) {
    auto store =
        std::make_shared<SaveDataForFile>("", Device::DataFolder(), name, std::move(setting));
    queue_->Add(store);
    return store;
  }

  std::unique_ptr<SaveDataQueue> queue_;
  std::shared_ptr<SaveDataForFile> saveFile_;
};

}  // namespace

void LoginAttempt::StartLogin(SuccessHandle success, FailHandle fail) {
  if (std::exchange(isBusy, true)) return;
  successHnadle = std::move(success);
  failHandle = std::move(fail);
  OnLoginHandle();
}

void LoginAttempt::LoginSuccessHandle() {
  // Cleared before the callback, which may then start another login at once; otherwise StartLogin
  // would ignore it.
  isBusy = false;
  successHnadle();
}

void LoginAttempt::LoginFailHandle(const std::string& reason) {
  isBusy = false;
  failHandle(reason);
}

void BaseLoginFlow::Init(bool enableSlot) {
  // A second call is dropped whole, so a different enableSlot has no effect then.
  if (std::exchange(isInit, true)) return;
  isEnableSlot = enableSlot;
  OnInitHandle();
}

void BaseLogin::Init() {
  if (std::exchange(isInit, true)) return;
  MainThreadDispatcher::Instance()->Init();
  OnInitHandle();
}

std::unique_ptr<BaseLoginFlow> LoginFlow::CreateLoginFlow(bool enableSlot) {
  auto flow = std::make_unique<DefaultLoginFlow>();
  flow->Init(enableSlot);
  return flow;
}

}  // namespace game
