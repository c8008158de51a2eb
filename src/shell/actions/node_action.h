// Action nodes: small asynchronous steps that report one outcome and then dispose themselves.
// Make them with `std::make_shared`; a started node keeps itself alive until it is disposed.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game.h"

namespace game {

class NodeAction : public Tracked, public std::enable_shared_from_this<NodeAction> {
 public:
  // Ignored while busy. The work begins inside the call.
  void Start(Callback<> successHandle = {}, Callback<std::string> failHandle = {});
  void Finish() { FinishCallBack(); }
  void Fail(const std::string& reason) { FailCallBack(reason); }
  // Reports nothing.
  void Stop() { Dispose(); }
  // Runs only once, so a node serves one run.
  virtual void Dispose();
  // Makes the node idle without disposing it.
  void Clean();
  bool IsFinished() const { return _isFinished; }

  // Runs `handle` after seconds of game time. Ids count from 1.
  int Delay(float delay, Callback<> handle);
  void CancelDelay(int id);
  void StopAllDelay();

 protected:
  virtual void OnFinishHandle() {}
  virtual void OnFailHandle() {}
  virtual void OnDisposeHandle() {}
  virtual void OnStartImplement() = 0;

  void FinishCallBack();
  void FailCallBack(const std::string& reason);

 private:
  Routine Wait(int id, float delay, Callback<> handle);

  Callback<> _successCallBack;
  Callback<std::string> _failCallBack;
  bool _isBusy = false;
  bool _isDisposed = false;
  bool _isFinished = false;
  int _counter = 0;
  std::map<int, RoutineHandle> _cacheRoutines;
};

}  // namespace game
