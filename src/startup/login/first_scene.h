// The login page. It starts the login as soon as it is shown and leads on to the title menu.
#pragma once

#include <memory>

#include "shell/screens/zub_screen.h"
#include "startup/login/login_flow.h"

namespace engine {
class Anchor;
}

namespace game {

class FirstScene : public ZubScene {
 public:
  static void Describe(Type<FirstScene>& type);

  void ClickLoginBtn() { StartLogin(); }

  Ref<Object> waitItem;     // Shown while no login runs.
  Ref<Object> loginItem;    // Shown while one does.
  Ref<Object> damagedItem;  // Shown with `waitItem` when the save file could not be decoded.
  Ref<Anchor> rightBottom;

 protected:
  void OnStart() override;
  void OnShowIng(const Values& args) override;
  void OnButtonDownHandle(ButtonType type) override;

 private:
  void StartLogin();
  void LoginSuccess();
  void LoginFail(const std::string& reason);
  void UpdateItems();

  bool isInLogin = false;
  std::unique_ptr<BaseLoginFlow> login;
};

}  // namespace game
