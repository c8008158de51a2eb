/*
 * Carries a node from Start to its reported outcome and then to disposal. Start stores the
 * callbacks and puts a strong reference in `busyNodes`; Finish or Fail runs the hook, then the
 * callback, then Dispose. Dispose calls Clean, which stops pending delays and drops that
 * reference.
 */
#include "shell/actions/node_action.h"

#include "shell/app/frame_manager.h"

namespace game {
namespace {

PerRun<std::vector<std::shared_ptr<NodeAction>>> busyNodes;

}  // namespace

void NodeAction::Start(Callback<> successHandle, Callback<std::string> failHandle) {
  if (_isBusy) return;
  _isFinished = false;
  _successCallBack = std::move(successHandle);
  _failCallBack = std::move(failHandle);
  // Set before the work begins, since OnStartImplement may finish the node inside this call.
  _isBusy = true;
  const auto self = busyNodes().emplace_back(shared_from_this());
  OnStartImplement();
}

void NodeAction::FinishCallBack() {
  const auto self = shared_from_this();
  _isFinished = true;
  // Taken out first, so a second Finish from the hook or the callback cannot report success again.
  const Callback<> success = std::exchange(_successCallBack, {});
  OnFinishHandle();
  success();
  Dispose();
}

void NodeAction::FailCallBack(const std::string& reason) {
  const auto self = shared_from_this();
  const Callback<std::string> fail = std::exchange(_failCallBack, {});
  OnFailHandle();
  fail(reason);
  Dispose();
}

void NodeAction::Dispose() {
  // The callback may already have called Stop; the Dispose that follows it then ends here.
  if (std::exchange(_isDisposed, true)) return;
  const auto self = shared_from_this();
  Clean();
  OnDisposeHandle();
}

void NodeAction::Clean() {
  // Erasing from `busyNodes` may drop the last other reference while this method still runs.
  const auto self = shared_from_this();
  _isBusy = false;
  _successCallBack = nullptr;
  _failCallBack = nullptr;
  StopAllDelay();
  std::erase(busyNodes(), self);
}

int NodeAction::Delay(float delay, Callback<> handle) {
  const int id = ++_counter;
  _cacheRoutines[id] = ZubFrameManager::StartOneRoutine(Wait(id, delay, std::move(handle)));
  return id;
}

Routine NodeAction::Wait(int id, float delay, Callback<> handle) {
  const auto self = shared_from_this();
  co_await Seconds{delay};
  // Removed before `handle` runs: a handle such as Finish disposes the node, and StopAllDelay
  // would otherwise stop the very routine that is running.
  _cacheRoutines.erase(id);
  handle();
}

void NodeAction::CancelDelay(int id) {
  if (const auto entry = _cacheRoutines.extract(id))
    ZubFrameManager::StopOneRoutine(entry.mapped());
}

void NodeAction::StopAllDelay() {
  for (const auto& entry : std::exchange(_cacheRoutines, {})) {
    ZubFrameManager::StopOneRoutine(entry.second);
  }
}

}  // namespace game
