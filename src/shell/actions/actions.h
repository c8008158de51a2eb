// The ready-made action nodes: wait, log, download, and the two ways to combine nodes.
#pragma once

#include <optional>
#include <vector>

#include "shell/actions/node_action.h"

namespace game {

class DelayAction : public NodeAction {
 public:
  explicit DelayAction(float delayTime) : _delayTime(delayTime) {}

 private:
  void OnStartImplement() override;

  float _delayTime;
};

class LogAction : public NodeAction {
 public:
  enum class ErrorType { Log, Warning, Error };

  LogAction(std::string log, ErrorType errorType) : _log(std::move(log)), _errorType(errorType) {}

 private:
  void OnStartImplement() override;

  std::string _log;
  ErrorType _errorType;
};

class LoadTextAction : public NodeAction {
 public:
  explicit LoadTextAction(std::string url) : _url(std::move(url)) {}

  // None before the first result; empty after a failure.
  const std::optional<std::string>& TextValue() const { return _text; }

 private:
  void OnStartImplement() override;
  void OnDisposeHandle() override;
  Routine Download();

  std::string _url;
  std::optional<std::string> _text;
  RoutineHandle _cacheRoutine;
};

// Owns the children that it has not started; those already running are left to run out.
class CompositeAction : public NodeAction {
 public:
  void AddAction(std::shared_ptr<NodeAction> node) { _cacheActions.push_back(std::move(node)); }

 protected:
  void OnDisposeHandle() override;

  std::vector<std::shared_ptr<NodeAction>> _cacheActions;
};

// One child after another, until the first failure.
class SequenceAction : public CompositeAction {
 private:
  void OnStartImplement() override { Next(); }
  void Next();
};

// All children at once. It fails with the first that fails.
class ParallelAction : public CompositeAction {
 private:
  void OnStartImplement() override;
  void OnChildFinished();

  size_t _totalCount = 0;
  size_t _finishCount = 0;
};

}  // namespace game
