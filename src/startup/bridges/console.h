// Where a console's user service attaches. The service itself lies outside this program.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class Label;
}

namespace game {

// The ids come with a console account; these are blanks of the right form.
struct GameCoreConfig {
  static constexpr const char* SCID = "00000000-0000-0000-0000-000000000000";
  static constexpr const char* TitleID = "00000000";
  static constexpr const char* MSAAppID = "0000000000000000";
};

// The label for the console user's name.
class XboxGamerTag : public BaseObject {
 public:
  static void Describe(Type<XboxGamerTag>& type);

  void OnLanguageChanged() { ChangeText(); }
  void ChangeText();
  void OnUserSignOut();
  // For the user service to fill.
  void UpdateTag() {}
  void OnGetGamerTag() {}

  Ref<Label> uiLabel;

 protected:
  void OnTeardownHandle() override;
};

}  // namespace game
