/*
 * Keeps the primary and the secondary language with a text table for each, and tells listeners
 * when either is changed. Init loads the language list, resolves the primary language and raises
 * On_LanguageChanged; the functions that change or reload do nothing before it. A text request
 * goes straight to the loaded table of its language. All state is held per run.
 */
#include "data/text/localization_manager.h"

#include "data/text/localization_tables.h"
#include "engine/platform/device.h"

namespace game {
namespace {

// A language and its texts.
struct Texts {
  void Reload() {
    table.LoadFile("Config/" + LocalizationManager::GetLanguageConfig(language).file);
  }
  // None is resolved to the default before the comparison, so asking for None while the default is
  // already shown loads nothing. A real change replaces the table at once.
  void Change(LanguageId id) {
    if (id == LanguageId::None) id = LocalizationManager::DefaultLanguage();
    if (id == language) return;
    language = id;
    Reload();
  }

  LanguageId language = LanguageId::None;
  LocalizationCfg table;
};

PerRun<bool> isInit;
PerRun<LanguageCfg> languageData;
PerRun<LanguageId> preferDefaultLanguageId{LanguageId::None};
PerRun<Texts> primary;
PerRun<Texts> secondary;

}  // namespace

void LocalizationManager::Init(LanguageId primaryLanguage, LanguageId secondaryLanguage,
                               LanguageId preferDefaultLanguage) {
  if (isInit()) return;
  Log::Info(
      "[LocalizationManager]初始化：primaryLanguage={} secondaryLanguage={} "
      "preferDefaultLanguage={}",
      EnumName(primaryLanguage), EnumName(secondaryLanguage), EnumName(preferDefaultLanguage));
  // Set before the event is raised, so that listeners which ask IsInit already get true.
  isInit() = true;
  preferDefaultLanguageId() = preferDefaultLanguage;
  // Must come before the first Change, which needs the list to resolve None and to find the text
  // file. The preferred default is stored first for the same reason.
  languageData() = game::LanguageCfg("Config/language");
  primary().Change(primaryLanguage);
  // Change would turn None into the default language, so None is kept away from it here and the
  // secondary table stays empty.
  if (secondaryLanguage != LanguageId::None) secondary().Change(secondaryLanguage);
  On_LanguageChanged().Raise();
}

bool LocalizationManager::IsInit() { return isInit(); }

void LocalizationManager::ChangeLanguage(LanguageId id) {
  if (!isInit()) return;
  primary().Change(id);
  On_LanguageChanged().Raise();
}

void LocalizationManager::ChangeSecondaryLanguage(LanguageId id) {
  if (!isInit()) return;
  secondary().Change(id);
  On_LanguageChanged().Raise();
}

// Reads the same languages' files again without raising On_LanguageChanged, so listeners are not
// told.
void LocalizationManager::Reload() {
  if (!isInit()) return;
  primary().Reload();
  if (secondary().language != LanguageId::None) secondary().Reload();
}

std::string LocalizationManager::GetLocalization(std::string_view id) {
  return primary().table.GetText(id);
}

std::string LocalizationManager::GetSecondaryLocalization(std::string_view id) {
  return secondary().table.GetText(id);
}

LanguageId LocalizationManager::CurrentLanguage() { return primary().language; }
LanguageId LocalizationManager::SecondaryLanguage() { return secondary().language; }

// With an unknown device language, French preferred, and English and French on offer, the device's
// None is passed over and French is returned.
LanguageId LocalizationManager::DefaultLanguage() {
  for (const LanguageId id : {DeviceLanguage(), preferDefaultLanguageId()}) {
    if (languageData().HasLanguage(id)) return id;
  }
  return languageData().DefaultLanguage();
}

LanguageId LocalizationManager::DeviceLanguage() {
  const SystemLanguage language = Device::Language();
  // The platform's number for simplified Chinese has no member in LanguageId, so it is mapped by
  // hand; the other languages share their numbers and can be cast.
  if (language == SystemLanguage::ChineseSimplified) return LanguageId::Chinese;
  if (language == SystemLanguage::Unknown) return LanguageId::None;
  return static_cast<LanguageId>(language);
}

LanguageVO LocalizationManager::GetLanguageConfig(LanguageId id) {
  const LanguageVO row = languageData().GetLanguageData(id);
  return row.inited ? row : languageData().GetFirstLanguage();
}

const LanguageCfg& LocalizationManager::LanguageCfg() { return languageData(); }
const LocalizationCfg& LocalizationManager::PrimaryLocalizeCfg() { return primary().table; }
const LocalizationCfg& LocalizationManager::SecondaryLocalizeCfg() { return secondary().table; }

}  // namespace game
