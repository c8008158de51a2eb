/*
 * Takes a name and an identity number, has the service check them, and passes a verified number on
 * to AntiAddictionSystem. A click on confirm checks for empty fields and starts the RequestId
 * routine, whose parsed reply ends in TakeResult; Internal_RequestRegister enters the same path
 * from outside the form. While a request runs, SetLoading blocks the form. Mistakes in the form
 * show briefly in the window itself, whereas network trouble and refusals go to the message board.
 */
#include "compliance/windows/register_window.h"

#include <nlohmann/json.hpp>

#include "compliance/anti_addiction_system.h"
#include "compliance/anti_util.h"
#include "compliance/ui/anti_gui_control.h"
#include "compliance/windows/message_board.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"

namespace game {

namespace {

// A redirect would hand the name and the number to whoever it names.
constexpr HttpLimits kVerification{.maxBytes = 16 << 10, .followRedirects = false};

void Complain(const std::string& message) {
  AntiMessageBoard::ShowMessage(message, AntiMessageBoard::MessageBoardType::Error);
}

}  // namespace

std::optional<AddictionRegisterWindow::RealNameResult>
AddictionRegisterWindow::RealNameResult::Parse(const std::string& json) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in none as well.
  auto reply = nlohmann::json::parse(json, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  const auto text = [&reply](const char* key) {
    // On a JSON object that is not const, looking up a missing key inserts null, so absent fields
    // and fields of another type both come out as empty text. A numeric result, as in
    // {"result":1}, therefore reads as "" and not as "1".
    return reply[key].is_string() ? reply[key].get<std::string>() : "";
  };
  // Comparing with true accepts the JSON boolean alone; "true" in quotes or the number 1 leaves
  // isok false.
  return RealNameResult{text("result"),     text("realname"), text("idcard"),
                        text("error_code"), text("reason"),   reply["isok"] == true};
}

void AddictionRegisterWindow::Describe(Type<AddictionRegisterWindow>& type) {
  type.Extends<AntiWindow>()
      .Field("nameInputField", &AddictionRegisterWindow::nameInputField)
      .Field("idInputField", &AddictionRegisterWindow::idInputField)
      .Field("confirmBtn", &AddictionRegisterWindow::confirmBtn)
      .Field("cancelBtn", &AddictionRegisterWindow::cancelBtn)
      .Field("guestBtn", &AddictionRegisterWindow::guestBtn)
      .Field("errorText", &AddictionRegisterWindow::errorText)
      .Field("loading", &AddictionRegisterWindow::loading)
      .Field("canvasGroup", &AddictionRegisterWindow::canvasGroup)
      .Method("CloseError", &AddictionRegisterWindow::CloseError);
}

void AddictionRegisterWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }
bool AddictionRegisterWindow::IsOpen() { return AntiGUIControl::IsWindowShow(WINDOW_NAME); }

void AddictionRegisterWindow::OnCreate() {
  confirmBtn->onClick.Add({this, &AddictionRegisterWindow::ClickConfirmBtn});
  cancelBtn->onClick.Add({this, &AddictionRegisterWindow::ClickCancelBtn});
  // The guest button may be missing from the window; the other two are used unchecked and have to
  // be there.
  if (guestBtn) {
    guestBtn->Owner().SetActive(AntiSetting::Required().supportGuest);
    guestBtn->onClick.Add({this, &AddictionRegisterWindow::ClickGuestBtn});
  }
  CloseError();
}

void AddictionRegisterWindow::SetLoading(bool show) {
  loading->SetActive(show);
  // A blocked form keeps a second click on confirm from starting another request beside the first.
  canvasGroup->interactable = !show;
}

void AddictionRegisterWindow::ShowError(const std::string& text) {
  errorText->SetText(text);
  // Without this, an error shown 1.5 s after another would be wiped after half a second by the
  // earlier timer. The timer goes by the text under which Describe registers the method.
  CancelTimer("CloseError");
  StartTimer("CloseError", 2);
}

void AddictionRegisterWindow::ClickConfirmBtn() {
  if (nameInputField->Text().empty()) return ShowError("身份证姓名不能为空");
  if (idInputField->Text().empty()) return ShowError("请输入正确的身份证号码");
  // The identity number is sent twice, as the card number and as `ai`.
  StartRequestRegister(nameInputField->Text(), idInputField->Text(), idInputField->Text());
}

void AddictionRegisterWindow::ClickCancelBtn() {
  Log::Info("关闭游戏");
  CloseScreen();
  Application::Quit();
}

void AddictionRegisterWindow::ClickGuestBtn() {
  CloseScreen();
  AntiAddictionSystem::Instance()->Internal_RegisterGuestSuccess(false);
}

void AddictionRegisterWindow::Internal_RequestRegister(const std::string& cardName,
                                                       const std::string& cardNum,
                                                       const std::string& ai) {
  const auto window = AntiGUIControl::GetWindow(WINDOW_NAME).As<AddictionRegisterWindow>();
  // A window can exist without being open, hence both tests. This way in skips the empty-field
  // checks of ClickConfirmBtn.
  if (window && window->IsOpened()) window->StartRequestRegister(cardName, cardNum, ai);
}

void AddictionRegisterWindow::StartRequestRegister(const std::string& cardName,
                                                   const std::string& cardNum,
                                                   const std::string& ai) {
  StartRoutine(RequestId(cardName, cardNum, ai));
}

// The texts are taken by value because the routine goes on over later frames, when the strings its
// caller referred to may be gone.
Routine AddictionRegisterWindow::RequestId(std::string cardName, std::string cardNum,
                                           std::string ai) {
  // Tested before the loading state is set, so leaving here has nothing to undo.
  if (!Network::IsReachable()) {
    Complain("无网络连接");
    co_return;
  }
  SetLoading(true);
  const AntiSetting& setting = AntiSetting::Required();
  const std::string base = AntiSetting::Address(setting.isRealIdUrl);
  // Each value is percent-encoded, or an '&' or a space in a name would break up the query.
  const std::string url =
      fmt::format("{0}?cardNo={1}&realName={2}&projectName={3}&ai={4}", base,
                  Network::PercentEncode(cardNum), Network::PercentEncode(cardName),
                  Network::PercentEncode(setting.projectName), Network::PercentEncode(ai));
  // Just the base address is logged, as the full one carries the name and the number.
  Log::Info("请求实名制：{}", base);
  HttpRequest request(url, kVerification);
  while (!request.IsDone()) co_await NextFrame{};

  // Any reply may repeat what was asked, so only its status and size are logged.
  SetLoading(false);
  const std::string summary =
      fmt::format("HTTP {}, {} bytes", request.Reply().status, request.Text().size());
  Log::Info("实名制请求返回的信息：{}", summary);
  // An empty body counts as a failure even when the HTTP exchange itself went well.
  if (request.Failed() || request.Text().empty()) {
    Log::Error("请求实名制错误：{}==={}", request.Error(), summary);
    Complain("请求错误，请确定网络状态并重新尝试！");
  } else if (const auto reply = RealNameResult::Parse(request.Text())) {
    TakeResult(*reply);
  }
}

// Acceptance needs all three conditions. A reply with result "1" but isok false, or without a
// number that holds a birthday, falls through to the last message. Either refusal leaves the
// window open for another try.
void AddictionRegisterWindow::TakeResult(const RealNameResult& reply) {
  if (reply.result == "1" && reply.isok && AntiUtil::HasBirthday(reply.idcard)) {
    // The number handed on is the one in the reply, not the one typed in, which is why the reply's
    // own number was tested for a birthday.
    AntiAddictionSystem::Instance()->Internal_RegisterSuccess(reply.idcard);
    CloseScreen();
  } else if (reply.result == "3") {
    Complain("身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试");
  } else {
    Complain("身份证错误或身份证姓名不匹配！请重新认证！");
  }
}

}  // namespace game
