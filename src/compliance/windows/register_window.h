// Real-name registration. The service checks name and number; neither is ever logged or stored.
#pragma once

#include <optional>
#include <string>

#include "compliance/ui/anti_window.h"
#include "engine/ui/form.h"

namespace game {

class AddictionRegisterWindow : public AntiWindow {
 public:
  static constexpr const char* WINDOW_NAME = "AntiAddictionRegister";

  struct RealNameResult {
    // None unless the text is a JSON object. A field of the wrong type counts as absent.
    static std::optional<RealNameResult> Parse(const std::string& json);

    std::string result;  // "1" verified, "3" pending, anything else failed.
    std::string realname;
    std::string idcard;
    std::string error_code;
    std::string reason;
    bool isok = false;
  };

  static void Describe(Type<AddictionRegisterWindow>& type);
  static void Open();
  static bool IsOpen();
  // Does nothing unless the window is open.
  static void Internal_RequestRegister(const std::string& cardName, const std::string& cardNum,
                                       const std::string& ai);

  void StartRequestRegister(const std::string& cardName, const std::string& cardNum,
                            const std::string& ai);
  Routine RequestId(std::string cardName, std::string cardNum, std::string ai);
  void SetLoading(bool show);
  // For 2 s.
  void ShowError(const std::string& text);
  void CloseError() { errorText->SetText(""); }

  void ClickConfirmBtn();
  // Quits the game.
  void ClickCancelBtn();
  void ClickGuestBtn();

  Ref<InputField> nameInputField, idInputField;
  Ref<Button> confirmBtn, cancelBtn, guestBtn;
  Ref<Label> errorText;
  Ref<Object> loading;
  Ref<WidgetGroup> canvasGroup;

 protected:
  void OnCreate() override;
  void OnShowIng(const Values&) override { SetLoading(false); }
  void OnBackScreenHandle() override {}

 private:
  void TakeResult(const RealNameResult& reply);
};

}  // namespace game
