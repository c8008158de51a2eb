/*
 * Shows the kit's state as one block of text and lets a developer start it, pay, clean up or run a
 * test action. Everything goes through the shared AntiAddictionSystem instance; the panel keeps no
 * state of its own. The buttons for paying, cleaning and actions redraw the text at once, while
 * other changes appear with the periodic refresh in Update.
 */
#include "compliance/anti_adiction_example.h"

#include "compliance/anti_addiction_system.h"
#include "compliance/windows/message_board.h"
#include "engine/core/strings.h"

namespace game {

void AntiAdictionExample::Describe(Type<AntiAdictionExample>& type) {
  type.Extends<Component>()
      .Field("payAmountText", &AntiAdictionExample::payAmountText)
      .Field("playerInfoText", &AntiAdictionExample::playerInfoText)
      .Method("ClickStartSystem", &AntiAdictionExample::ClickStartSystem)
      .Method("ClickPay", &AntiAdictionExample::ClickPay)
      .Method("ClickClean", &AntiAdictionExample::ClickClean)
      .Method("ClickAction", &AntiAdictionExample::ClickAction);
}

void AntiAdictionExample::Update() {
  // The text is rebuilt every hundredth frame, as building it reads many stored values.
  if (Time::FrameCount() % 100 == 0) UpdatePlayerInfo();
}

// Needs the settings asset: the play-time lines reach AntiSetting::Required, which throws without
// it. Amounts are fen and are divided by 100 for display, so 650 shows as 6.
void AntiAdictionExample::UpdatePlayerInfo() {
  const AntiAddictionSystem& kit = *AntiAddictionSystem::Instance();
  const auto text = [](bool value) { return value ? "True" : "False"; };
  const std::vector<std::string> lines{
      fmt::format("防沉迷系统是否初始化：{0}", text(kit.HasInit())),
      fmt::format("当前是否实名制：{0}", text(kit.IsRegistered())),
      fmt::format("当前是否游客模式：{0}", text(kit.IsGuest())),
      fmt::format("当前年龄是{0}周岁  是否是成年人：{1}", kit.CurrentAge(), text(kit.IsAdult())),
      fmt::format("当前是否是法定节假日：{0}", text(kit.IsHoliday())),
      fmt::format("当前是否是宵禁时间：{0}", text(kit.IsInLimitTime())),
      fmt::format("当前剩余可游玩时间：{0}分/{1}分", kit.RemainMinutes(), kit.AllowPlayMinutes()),
      fmt::format("单次消费限制：{0}元  每月消费限制：{1}元", kit.CurrentLimitPayAmountOnce() / 100,
                  kit.CurrentLimitPayAmountMonth() / 100),
      fmt::format("当月已经消费{0}元 剩余可消费金额为：{1}元", kit.PayAmountMonth() / 100,
                  kit.RemainPayAmount() / 100)};
  playerInfoText->SetText(Join(lines, "\n\n"));
}

// Calls StartSystem directly, so the platform and language checks of StartSystemIfNecessary do not
// apply here.
void AntiAdictionExample::ClickStartSystem() { AntiAddictionSystem::Instance()->StartSystem(); }

void AntiAdictionExample::ClickPay() {
  // The input is fen, so "600" is 6 yuan. Text that is not a number becomes 0.
  const int amount = ParseInt(Trim(payAmountText->Text())).value_or(0);
  if (!AntiAddictionSystem::Instance()->CheckPayAvailable(amount)) return;
  // CheckPayAvailable does not book the payment, so it is recorded here, once allowed.
  AntiAddictionSystem::Instance()->RecordPayAmount(amount);
  AntiMessageBoard::ShowMessage(fmt::format("充值成功，充值金额{0}分", amount));
  UpdatePlayerInfo();
}

void AntiAdictionExample::ClickClean() {
  AntiAddictionSystem::Instance()->CleanAllInfo();
  UpdatePlayerInfo();
}

void AntiAdictionExample::ClickAction(AntiSetting::Action action) {
  AntiSetting::Run(action);
  UpdatePlayerInfo();
}

}  // namespace game
