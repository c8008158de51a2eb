/*
 * Makes a separate toast for each message and runs it through two fades with a wait between them.
 * Both fades end in OnFinish, where isShow tells whether to start the wait or destroy the object.
 * A toast lasts about 0.5 + 2 + 0.5 = 3 seconds.
 */
#include "compliance/windows/message_board.h"

#include "compliance/anti_addiction_system.h"
#include "compliance/ui/anti_gui_control.h"
#include "compliance/ui/anti_tweener.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kStaySeconds = 2;
}  // namespace

void AntiMessageBoard::Describe(Type<AntiMessageBoard>& type) {
  type.Extends<AntiBaseObject>()
      .Field("contentText", &AntiMessageBoard::contentText)
      .Field("bgImg", &AntiMessageBoard::bgImg)
      .Field("normalColor", &AntiMessageBoard::normalColor)
      .Field("errorColor", &AntiMessageBoard::errorColor)
      .Method("DelayClose", &AntiMessageBoard::DelayClose);
}

void AntiMessageBoard::ShowMessage(const std::string& message, MessageBoardType type) {
  const Ref<Object> layer = AntiAddictionSystem::Instance()->AntiUILayer();
  const Ref<Object> original = AntiGUIControl::LoadTemplate("AntiMessageBoard");
  if (!layer || !original) return;
  const Ref<Object> toast = Instantiate(original, layer);
  toast->SetLocalPosition({});
  toast->SetLocalScale({1, 1, 1});
  toast->Get<AntiMessageBoard>()->Show(message, type);
}

void AntiMessageBoard::Show(const std::string& message, MessageBoardType type) {
  isShow = true;
  contentText->SetText(message);
  bgImg->color = type == MessageBoardType::Error ? errorColor : normalColor;
  const auto fade = AntiTweenAlpha::Begin(Owner(), kFadeSeconds, 1);
  fade->from = 0;
  // Applied at once, so the toast doesn't appear at its template's opacity before the tween first
  // writes a value.
  fade->SetValue(0);
  fade->SetOnFinished({this, &AntiMessageBoard::OnFinish});
}

void AntiMessageBoard::OnFinish() {
  // The timer takes the method by name, the one registered in Describe, so a rename has to reach
  // both.
  if (isShow) return StartTimer("DelayClose", kStaySeconds);
  Destroy(&Owner());
}

void AntiMessageBoard::DelayClose() {
  // Must be cleared before the fade ends, or OnFinish would start another wait instead of
  // destroying the toast.
  isShow = false;
  AntiTweenAlpha::Begin(Owner(), kFadeSeconds, 0)
      ->SetOnFinished({this, &AntiMessageBoard::OnFinish});
}

}  // namespace game
