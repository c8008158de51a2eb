// The game tables, the interface texts and the pictures that tables and ids name.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/game_tables.h"
#include "data/text/text_ids.h"
#include "engine/render/picture.h"
#include "game.h"
#include "shell/ids.h"

namespace game {

class ConfigManager {
 public:
  // Empty until Init, then unchanged for the run.
  static inline PerRun<LevelCfg> levelCfg;
  static inline PerRun<AchievementCfg> achievementCfg;
  static inline PerRun<BookCfg> bookCfg;
  static inline PerRun<UnlockBookCfg> unlockBookCfg;
  static inline PerRun<PhotoCfg> photoCfg;

  // Asks every label to fetch its text again. Raised by UpdataLanguage.
  static inline PerRun<CallbackList<>> On_LanguageChanged;

  // Loads the tables; only the first call counts.
  static void Init();
  static void UpdataLanguage() { On_LanguageChanged().Raise(); }

  // In the current language. Empty when there is no such text, and before the login.
  static std::string GetDialogText(std::string_view key);
  static std::string GetDialogText(DialogId id);
  static DialogId GetPropName(PropId pid);
  static AchievementVO GetAchievementConfig(AchievementId id);

  // None when there is no such picture.
  static Picture GetIcon(std::string_view path) { return Picture::Load(path); }
  static Picture GetAchievementIcon(const std::string& key);
  static Picture GetBookIcon(const std::string& key);
  static Picture GetCatSmallIcon(const std::string& level);
  static Picture GetCatLargeIcon(const std::string& level);
  static Picture GetPropIcon(PropId pid);
  static Picture GetPropIcon(const std::string& name);
  static Picture GetPropUIIcon(PropId pid);
  static Picture GetPropSelectIcon(PropId pid);
  static Picture GetPhotoIcon(const std::string& photoId);
  static Picture GetPhotoLogoIcon(const std::string& photoId);
  static Picture GetPhotoPieceIcon(const std::string& pieceId);
};

}  // namespace game
