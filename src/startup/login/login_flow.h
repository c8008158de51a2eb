// Login flows: they open the player's save stores and report success or failure.
#pragma once

#include <memory>
#include <string>

#include "game.h"

namespace game {

class SaveDataQueue;

// One login at a time, with its two callbacks.
class LoginAttempt : public Tracked {
 public:
  using SuccessHandle = Callback<>;
  using FailHandle = Callback<const std::string&>;  // With the reason.

  // Ignored while a login runs.
  void StartLogin(SuccessHandle success, FailHandle fail);
  void Destroy() { OnDisposeHandle(); }

 protected:
  virtual void OnInitHandle() {}
  virtual void OnLoginHandle() = 0;
  virtual void OnDisposeHandle() {}

  void LoginSuccessHandle();
  void LoginFailHandle(const std::string& reason);

  bool isInit = false;

 private:
  SuccessHandle successHnadle;
  FailHandle failHandle;
  bool isBusy = false;
};

class BaseLoginFlow : public LoginAttempt {
 public:
  // Only the first call counts.
  void Init(bool enableSlot);
  // Whether the flow also opens the stores of the settings and of the slot descriptions.
  bool IsEnableSlot() const { return isEnableSlot; }
  // The last login failed on a save file that cannot be decoded; the next one will set it aside.
  virtual bool FoundDamagedSave() const { return false; }

 private:
  bool isEnableSlot = false;
};

// The base for a login whose answers come from another thread.
class BaseLogin : public LoginAttempt {
 public:
  void Init();
};

class LoginFlow {
 public:
  static std::unique_ptr<BaseLoginFlow> CreateLoginFlow(bool enableSlot);
};

}  // namespace game
