// The developers' panel for the minor-protection kit: its state, and payments to try it with.
#pragma once

#include "compliance/anti_setting.h"
#include "engine/ui/form.h"

namespace game {

class AntiAdictionExample : public Component {
 public:
  static void Describe(Type<AntiAdictionExample>& type);

  void UpdatePlayerInfo();
  void ClickStartSystem();
  void ClickPay();
  void ClickClean();
  void ClickAction(AntiSetting::Action action);

  Ref<InputField> payAmountText;  // Fen.
  Ref<Label> playerInfoText;

 protected:
  void WhenStarted() override { UpdatePlayerInfo(); }
  void Update() override;
};

}  // namespace game
