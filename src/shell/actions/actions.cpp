/*
 * Runs the ready-made nodes on top of NodeAction: each OnStartImplement begins the work, and
 * Finish or Fail follows at once or later. The composites take a child out of their list before
 * starting it, so disposing them reaches only children still waiting. Disposing a download stops
 * its routine.
 */
#include "shell/actions/actions.h"

#include "engine/platform/http.h"
#include "shell/app/frame_manager.h"

namespace game {

void DelayAction::OnStartImplement() { Delay(_delayTime, {this, &NodeAction::Finish}); }

void LogAction::OnStartImplement() {
  switch (_errorType) {
    case ErrorType::Log: Log::Write(LogLevel::Info, _log); break;
    case ErrorType::Warning: Log::Write(LogLevel::Warning, _log); break;
    case ErrorType::Error: Log::Write(LogLevel::Error, _log); break;
  }
  Finish();
}

void LoadTextAction::OnStartImplement() {
  _cacheRoutine = ZubFrameManager::StartOneRoutine(Download());
}

Routine LoadTextAction::Download() {
  const auto self = shared_from_this();
  HttpRequest request(_url);
  while (!request.IsDone()) co_await NextFrame();
  // Stored before the outcome is reported, so both callbacks can already read it.
  _text = request.Failed() ? "" : request.Text();
  if (request.Failed()) {
    Fail(request.Error());
    Log::Info("加载错误:{}", request.Error());
  } else {
    Finish();
  }
}

void LoadTextAction::OnDisposeHandle() {
  NodeAction::OnDisposeHandle();
  ZubFrameManager::StopOneRoutine(std::exchange(_cacheRoutine, {}));
}

void CompositeAction::OnDisposeHandle() {
  NodeAction::OnDisposeHandle();
  for (const auto& child : std::exchange(_cacheActions, {})) child->Dispose();
}

void SequenceAction::Next() {
  if (_cacheActions.empty()) return Finish();
  const std::shared_ptr<NodeAction> child = _cacheActions.front();
  // Removed before Start, because a child such as LogAction finishes inside it and re-enters Next.
  // `child` keeps the node alive meanwhile.
  _cacheActions.erase(_cacheActions.begin());
  child->Start({this, &SequenceAction::Next}, {this, &NodeAction::Fail});
}

void ParallelAction::OnStartImplement() {
  // Counted before any child starts, as one may finish inside Start. With three children, the
  // third call of OnChildFinished reaches 3 >= 3 and finishes the node.
  _totalCount = _cacheActions.size();
  _finishCount = 0;
  if (_totalCount == 0) return Finish();
  for (const auto& child : std::exchange(_cacheActions, {})) {
    child->Start({this, &ParallelAction::OnChildFinished}, {this, &NodeAction::Fail});
  }
}

void ParallelAction::OnChildFinished() {
  if (++_finishCount >= _totalCount) Finish();
}

}  // namespace game
