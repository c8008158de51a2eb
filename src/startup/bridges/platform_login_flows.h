// The login flows of the stores and consoles. `LoginFlow` makes none of them in this build: each is
// the place for that platform's sign-in, which reports through the base class.
#pragma once

#include "shell/app/zub_manager.h"
#include "startup/bridges/store_channel.h"
#include "startup/login/login_flow.h"

namespace game {

class QuillbyLoginFlow : public BaseLoginFlow {
  void OnLoginHandle() override {
    WENLO::QuillbyPlatform::Instance().Init(&ZubManager::Current()->Owner());
    LoginSuccessHandle();
  }
};

class PelloraLoginFlow : public BaseLoginFlow {
 public:
  void InitSuccess() { LoginSuccessHandle(); }

 private:
  void OnLoginHandle() override { LoginSuccessHandle(); }
};

// Waits until the store calls one of its two handlers.
class SteamLoginFlow : public BaseLoginFlow {
 public:
  void LoadDataSuccessHandle() { LoginSuccessHandle(); }
  void LoadDataFailHandle(const std::string& reason) { LoginFailHandle(reason); }

 private:
  void OnLoginHandle() override {}
};

class SwitchLoginFlow : public BaseLoginFlow {
  void OnLoginHandle() override {}
};

class XBoxLoginFlow : public BaseLoginFlow {
  void OnLoginHandle() override { LoginSuccessHandle(); }
};

class XboxGameCoreLoginFlow : public BaseLoginFlow {
  void OnLoginHandle() override {}
};

}  // namespace game
