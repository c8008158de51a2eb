// Chooses the display language and holds its texts. Until Init, which the login runs, every text is
// empty and the language cannot change. Players change it through SerializeManager.
#pragma once

#include <string>
#include <string_view>

#include "data/text/text_ids.h"
#include "game.h"

namespace game {

class LanguageCfg;
class LocalizationCfg;
struct LanguageVO;

class LocalizationManager {
 public:
  // Raised by Init and by every change, also one to the same language.
  static inline PerRun<CallbackList<>> On_LanguageChanged;

  // Once a run. None as the primary language means DefaultLanguage.
  static void Init(LanguageId primaryLanguage, LanguageId secondaryLanguage,
                   LanguageId preferDefaultLanguage);
  static bool IsInit();
  static void ChangeLanguage(LanguageId id);
  static void ChangeSecondaryLanguage(LanguageId id);
  static void Reload();

  // Empty when the table has no such row.
  static std::string GetLocalization(std::string_view id);
  static std::string GetSecondaryLocalization(std::string_view id);

  static LanguageId CurrentLanguage();
  static LanguageId SecondaryLanguage();
  // The first that is on offer of: the device's language, the preferred default, any.
  static LanguageId DefaultLanguage();
  static LanguageId DeviceLanguage();

  // These need data/text/localization_tables.h.
  static LanguageVO GetLanguageConfig(LanguageId id);  // the first row when it has none
  static const game::LanguageCfg& LanguageCfg();
  static const LocalizationCfg& PrimaryLocalizeCfg();
  static const LocalizationCfg& SecondaryLocalizeCfg();
};

}  // namespace game
