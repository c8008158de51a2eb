/*
 * Adds the component types of this folder to the registry it is given, one call for each type.
 * Plain data types such as ISBN are not added here, since they are described as fields of a
 * component. AntiTweener is not added either; its two concrete tweens are, and they extend it in
 * their own descriptions.
 */
#include "compliance/types.h"

#include "compliance/anti_adiction_example.h"
#include "compliance/health_warning.h"
#include "compliance/ui/anti_canvas.h"
#include "compliance/ui/anti_tweener.h"
#include "compliance/ui/anti_widgets.h"
#include "compliance/windows/message_board.h"
#include "compliance/windows/notice_windows.h"
#include "compliance/windows/privacy_windows.h"
#include "compliance/windows/register_window.h"

namespace game {

// A new component that scene data is to name needs a line here and its header among the includes.
void RegisterCompliance(TypeRegistry& types) {
  types.Add<AddictionPrivacyWindow>();
  types.Add<AddictionRegisterWindow>();
  types.Add<AddictionWarningWindow>();
  types.Add<AgeTipBtn_BGUI>();
  types.Add<AgeTipButton>();
  types.Add<AgeTipWindow>();
  types.Add<AntiAdictionExample>();
  types.Add<AntiCanvas>();
  types.Add<AntiCanvasFocus>();
  types.Add<AntiDarkModal>();
  types.Add<AntiDragContent>();
  types.Add<AntiLoadingAnimation>();
  types.Add<AntiMessageBoard>();
  types.Add<AntiPrivacyButton>();
  types.Add<AntiText>();
  types.Add<AntiTimeUI>();
  types.Add<AntiTweenAlpha>();
  types.Add<AntiTweenPosition>();
  types.Add<AntiUIAutoFix>();
  types.Add<AntiWindow>();
  types.Add<HealthWarning>();
  types.Add<HideOnGovernment>();
  types.Add<ISBNController>();
  types.Add<PrivacyDetailWindow>();
  types.Add<ShowIfAddictionWindowShow>();
  types.Add<ZubWorks::AntiButtonLabel>();
}

}  // namespace game
