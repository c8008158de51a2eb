// The game's one message box. It takes one answer each time it is shown.
#pragma once

#include <string>

#include "shell/screens/zub_window.h"

namespace engine {
class Grid;
}

namespace game {

class SceneLabel;

ENGINE_ENUM(AlertButtonType, confirm, cancel, confirmAndCancel);

class AlertWindow : public ZubWindow {
 public:
  static void Describe(Type<AlertWindow>& type);

  // `content` is shown as it is. `closeAction` runs before the answer's callback. Nothing happens
  // before the manager is ready, or while an alert is open.
  static void Show(const std::string& content,
                   AlertButtonType buttonType = AlertButtonType::confirm,
                   const Callback<>& confirmAction = {}, const Callback<>& cancleAction = {},
                   const Callback<>& closeAction = {});
  // With both buttons.
  static void Show(const std::string& content, const Callback<>& confirmAction);

  void ConfirmHandle() { Answer(confirm); }
  void CancleHandle() { Answer(cancle); }
  void CloseSelf() { Answer({}); }
  void CloseByBackKey() override;

  Ref<SceneLabel> descLabel;
  Ref<Grid> grid;
  Ref<Object> confirmObj, cancleObj;

 protected:
  void OnButtonHandle(ButtonType type) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
  void OnShowIng(const Values& args) override;
  void OnClosing() override;

 private:
  void Answer(Callback<> action);

  Callback<> confirm, cancle, closeAction;
  AlertButtonType currentType = AlertButtonType::confirm;
  bool awaitsAnswer_ = false;
};

}  // namespace game
