#include "shell/util/main_thread_dispatcher.h"

#include <algorithm>

namespace game {

Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
  if (!instance())
    instance() = Object::Create("_MainThreadDispatcher_")->Add<MainThreadDispatcher>();
  return instance();
}

void MainThreadDispatcher::OnCreate() {
  BaseObject::OnCreate();
  instance() = this;
  Owner().KeepAcrossScenes();
}

void MainThreadDispatcher::AddThread(const Task& task) {
  if (std::count(delegeteList.begin(), delegeteList.end(), task) == 0) delegeteList.push_back(task);
}

void MainThreadDispatcher::AddImmediatelyThread(const Task& task) {
  task->isFinish = true;
  AddThread(task);
}

void MainThreadDispatcher::RunAction(Callback<> handle) {
  AddImmediatelyThread(std::make_shared<MainThreadTask>(std::move(handle)));
}

void MainThreadDispatcher::Update() {
  for (size_t i = 0; i < delegeteList.size();) {
    const Task task = delegeteList[i];
    if (task->isFinish) {
      task->Finished();
      RemoveThread(task);
    } else {
      ++i;
    }
  }
}

}  // namespace game
