/*
 * Keeps a label's font checked through FontModule, blanks its text on sign-out and drops the
 * language listener at teardown.
 */
#include "startup/bridges/console.h"

#include "data/tables/config_manager.h"
#include "data/text/font_module.h"
#include "engine/ui/label.h"

namespace game {

void XboxGamerTag::Describe(Type<XboxGamerTag>& type) {
  type.Extends<BaseObject>()
      .Field("uiLabel", &XboxGamerTag::uiLabel)
      .Method("ChangeText", &XboxGamerTag::ChangeText)
      .Method("OnUserSignOut", &XboxGamerTag::OnUserSignOut);
}

void XboxGamerTag::ChangeText() {
  // An unset label is skipped, so the call does nothing for a tag that was never given one.
  if (uiLabel) FontModule::VerifyFont(*uiLabel);
}

void XboxGamerTag::OnUserSignOut() { uiLabel->SetText(""); }

void XboxGamerTag::OnTeardownHandle() {
  BaseObject::OnTeardownHandle();
  ConfigManager::On_LanguageChanged().Remove(this, &XboxGamerTag::OnLanguageChanged);
}

}  // namespace game
