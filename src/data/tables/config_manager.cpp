/*
 * Holds the game tables for the run and turns ids into the text keys and picture paths that belong
 * to them. Init fills the tables once; lookups then read them or build a path and load it through
 * GetIcon. Enum ids go through Number, so tables and picture names are keyed by the decimal value,
 * not by the enumerator's name.
 */
#include "data/tables/config_manager.h"

#include "data/player/game_data.h"
#include "data/text/localization_manager.h"

namespace game {
namespace {

// Distance from a prop's number to the id of the dialog text that names it.
constexpr int kPropNameOffset = 9000;

PerRun<bool> inited;

std::string Number(NamedEnum auto id) { return std::to_string(static_cast<int>(id)); }

}  // namespace

void ConfigManager::Init() {
  // The mark is set before the tables load, so a later call returns here and records already
  // handed out by reference stay in place.
  if (std::exchange(inited(), true)) return;
  levelCfg() = LevelCfg("Config/level");
  achievementCfg() = AchievementCfg("Config/achievement");
  bookCfg() = BookCfg("Config/book");
  unlockBookCfg() = UnlockBookCfg("Config/bookUnlock");
  photoCfg() = PhotoCfg("Config/photo");
}

std::string ConfigManager::GetDialogText(std::string_view key) {
  return LocalizationManager::GetLocalization(key);
}

std::string ConfigManager::GetDialogText(DialogId id) { return GetDialogText(Number(id)); }

// Prop 12 gives dialog id 9012, which GetDialogText looks up as the key "9012".
DialogId ConfigManager::GetPropName(PropId pid) {
  return static_cast<DialogId>(static_cast<int>(pid) + kPropNameOffset);
}

AchievementVO ConfigManager::GetAchievementConfig(AchievementId id) {
  return achievementCfg().GetData(Number(id));
}

Picture ConfigManager::GetAchievementIcon(const std::string& key) {
  return GetIcon("Achievement/" + key);
}
Picture ConfigManager::GetBookIcon(const std::string& key) { return GetIcon("Book/" + key); }
Picture ConfigManager::GetCatSmallIcon(const std::string& level) {
  return GetIcon("Cats/S" + level);
}
Picture ConfigManager::GetCatLargeIcon(const std::string& level) {
  return GetIcon("Cats/L" + level);
}
Picture ConfigManager::GetPropIcon(PropId pid) { return GetPropIcon(Number(pid)); }
Picture ConfigManager::GetPropIcon(const std::string& name) { return GetIcon("Props/" + name); }
// The suffix joins the number before the folder is added: prop 12 loads "Props/12_UI".
Picture ConfigManager::GetPropUIIcon(PropId pid) { return GetPropIcon(Number(pid) + "_UI"); }
Picture ConfigManager::GetPropSelectIcon(PropId pid) {
  return GetPropIcon(Number(pid) + "_Select");
}

Picture ConfigManager::GetPhotoIcon(const std::string& photoId) {
  return GetIcon(fmt::format("Photo/{0}/{0}", photoId));
}

Picture ConfigManager::GetPhotoLogoIcon(const std::string& photoId) {
  return GetIcon(fmt::format("Photo/{0}/{0}_icon", photoId));
}

// A piece lies in its photo's folder: piece "3_1" of photo "3" loads "Photo/3/3_1".
Picture ConfigManager::GetPhotoPieceIcon(const std::string& pieceId) {
  return GetIcon(fmt::format("Photo/{}/{}", GameData::GetPhotoId(pieceId), pieceId));
}

}  // namespace game
