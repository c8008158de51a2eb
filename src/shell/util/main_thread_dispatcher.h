// Runs callbacks on the main thread once their tasks are marked finished, from whichever thread.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "shell/base/base_object.h"

namespace game {

class MainThreadTask {
 public:
  explicit MainThreadTask(Callback<> finish) : finishHandle(std::move(finish)) {}

  // Runs the callback, at most once.
  void Finished() { std::exchange(finishHandle, {})(); }

  // The one thing here that another thread may touch.
  std::atomic<bool> isFinish = false;

 private:
  Callback<> finishHandle;
};

class MainThreadDispatcher : public BaseObject {
 public:
  using Task = std::shared_ptr<MainThreadTask>;

  // Makes the dispatcher when there is none.
  static Ref<MainThreadDispatcher> Instance();
  static bool IsInit() { return static_cast<bool>(instance()); }

  void Init() {}
  void AddThread(const Task& task);
  void AddImmediatelyThread(const Task& task);
  void RunAction(Callback<> handle);
  void RemoveThread(const Task& task) { std::erase(delegeteList, task); }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  static inline PerRun<Ref<MainThreadDispatcher>> instance;
  std::vector<Task> delegeteList;
};

}  // namespace game
