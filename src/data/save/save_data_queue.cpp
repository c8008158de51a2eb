/*
 * Loads the queued stores in the order they were added: each success runs Next again, and an empty
 * queue or the first failure ends the run.
 */
#include "data/save/save_data_queue.h"

namespace game {

void SaveDataQueue::StartLoad(SuccessHandle successHandle, ErrorHandle failHandle) {
  if (_isBusy) return;
  _isBusy = true;
  _successHandle = std::move(successHandle);
  _failHandle = std::move(failHandle);
  Next();
}

void SaveDataQueue::Stop() {
  _cacheDatas.clear();
  _isBusy = false;
}

void SaveDataQueue::Next() {
  if (_cacheDatas.empty()) {
    Stop();
    _successHandle();
    return;
  }
  // The local pointer keeps the store alive during LoadData, since the queue no longer holds it.
  const auto store = std::move(_cacheDatas.front());
  _cacheDatas.erase(_cacheDatas.begin());
  store->LoadData({this, &SaveDataQueue::LoadSuccess}, {this, &SaveDataQueue::LoadFail});
}

void SaveDataQueue::LoadFail(const std::string& slotName, const std::string& reason) {
  Stop();
  _failHandle(reason);
}

}  // namespace game
