/*
 * Cross-checks the CSV tables under Config/ against each other and against the pictures, scenes
 * and jigsaw templates they name, logging one error for each mistake and carrying on.
 * TableCheck::Run first loads the configuration and one text table per language, and the checks
 * then walk the tables row by row. NeedText is their shared question to the languages, and it
 * reads texts_, so it finds nothing wrong until LoadLanguages has filled that map. Place ties a
 * mistake to the table row that caused it. CheckPicturesOfIds has no row to blame and logs by
 * itself.
 */
#include "data/tables/table_check.h"

#include <algorithm>

#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/localization_tables.h"
#include "engine/core/strings.h"
#include "engine/io/content.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "shell/app/scene_manager.h"

namespace game {
namespace {

using Text = const std::string&;

constexpr int kScientistTexts = 20000;  // Plus the scientist's number.

// Turns an enum member into the text form of its value, as the tables write ids: DialogId::Confirm
// gives "1001".
std::string Number(NamedEnum auto id) { return std::to_string(static_cast<int>(id)); }

// A row of a table, or the table's header when it has no such row.
struct Place {
  // Reads the file again to find the line, a cost paid only when there is a mistake to log.
  void Report(Text mistake) const {
    const std::string file = "Config/" + table + ".csv";
    const std::vector<std::string> lines = Split(Content::Read(file).value_or(""), '\n');
    // The comma after the id keeps row 12 from matching a line that starts with "120,".
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [this](Text line) { return line.starts_with(id + ","); });
    Log::Error("{}:{}: {}", file, row == lines.end() ? 1 : row - lines.begin() + 1, mistake);
  }
  // A picture that loads also has its texture requested; one that does not is reported against
  // this row.
  void NeedPicture(Text name) const {
    const Picture picture = Picture::Load(name);
    picture ? picture.GetTexture()->Request({}) : Report("没有图片 " + name);
  }

  std::string table;
  std::string id;
};

class TableCheck {
 public:
  // The order matters: the checks read ConfigManager's tables, and NeedText needs the language
  // tables.
  void Run() {
    ConfigManager::Init();
    LoadLanguages();
    CheckTexts();
    CheckAchievements();
    CheckDiary();
    CheckLevels();
    CheckPhotos();
    CheckPicturesOfIds();
  }

 private:
  void LoadLanguages() {
    LanguageCfg languages;
    languages.LoadFile("Config/language");
    for (const LanguageVO& language : languages.GetConfigList()) {
      // Keyed by file name, so languages that share a file share one entry.
      texts_[language.file].LoadFile("Config/" + language.file);
    }
  }

  // Asks every language, and counts a row with an empty text as missing. One key can so give
  // several reports, one for each language that lacks it.
  void NeedText(const Place& user, Text key) const {
    for (const auto& [file, table] : texts_) {
      if (table.GetText(key).empty()) user.Report(fmt::format("{1} 中没有文本 {0}", key, file));
    }
  }

  void CheckTexts() const {
    for (const auto& [file, table] : texts_) {
      // Each language's keys are looked for in all languages, so a key that only one table has is
      // reported for the others, at the row that does have it.
      for (const LocalizeVO& row : table.GetConfigList()) NeedText({file, row.id}, row.id);
      CheckCommas(file);
    }
    // These ids come from enums and not from a row, so the empty id normally sends the report to
    // the header of the language list.
    const Place all{"language", ""};
    for (const DialogId id : EnumValues<DialogId>()) {
      if (id != DialogId::none) NeedText(all, Number(id));
    }
    for (const PropId id : EnumValues<PropId>()) {
      // GetPropName gives the id of the prop's text, which is what the language tables are asked
      // for.
      if (id != PropId::PROP_NONE) NeedText(all, Number(ConfigManager::GetPropName(id)));
    }
    for (const ScientistId id : UserData::ScientistList()) {
      // Scientist 1 has the text 20001.
      NeedText(all, std::to_string(kScientistTexts + static_cast<int>(id)));
    }
  }

  // The reader drops surplus cells, so a comma outside quotes would cut a text short unnoticed.
  static void CheckCommas(Text table) {
    const auto rows = CSV::ParseCSV(Content::Read("Config/" + table + ".csv").value_or(""), ',');
    for (const CSV::Cells& row : rows) {
      // With the columns id and text, an unquoted "5,Yes, please" gives three cells against two
      // and is reported. Rows starting with # are skipped as comments.
      if (row.size() > rows[0].size() && !row[0].starts_with('#')) {
        Place{table, row[0]}.Report("单元格多于列；含逗号的文本请加引号");
      }
    }
  }

  void CheckAchievements() const {
    for (const AchievementId id : EnumValues<AchievementId>()) {
      if (id == AchievementId::none) continue;
      const Place place{"achievement", Number(id)};
      const AchievementVO row = ConfigManager::GetAchievementConfig(id);
      if (!row.inited) {
        place.Report("没有对应的行：" + EnumName(id));
        // Without a row the title, description and icon are empty, and checking them would only
        // add follow-on errors.
        continue;
      }
      NeedText(place, row.title);
      NeedText(place, row.desc);
      place.NeedPicture("Achievement/" + row.icon);
    }
  }

  void CheckDiary() const {
    // Collects every page that some row unlocks, so this loop must finish before the pages are
    // examined below.
    std::vector<std::string> unlocked;
    for (const UnlockBookVO& row : ConfigManager::unlockBookCfg().GetConfigList()) {
      for (Text page : row.OpenBooks) {
        unlocked.push_back(page);
        if (ConfigManager::bookCfg().GetData(page).inited) continue;
        Place{"bookUnlock", row.id}.Report("没有日记页 " + page);
      }
    }
    for (const BookVO& row : ConfigManager::bookCfg().GetConfigList()) {
      const Place place{"book", row.id};
      for (Text key : {row.LeftContent, row.RightContent}) {
        // A page may leave either side without a text or a picture, so empty names are passed
        // over.
        if (!key.empty()) NeedText(place, key);
      }
      for (Text key : {row.LeftPic, row.RightPic}) {
        if (!key.empty()) place.NeedPicture("Book/" + key);
      }
      // A page is reachable when it is open from the start or when an unlock row lists it.
      if (!row.OpenDefault && std::count(unlocked.begin(), unlocked.end(), row.id) == 0) {
        place.Report("没有任何东西解锁这一页");
      }
    }
  }

  // A door or a story names its level by id, and the loader opens the scene of that name.
  static void CheckLevels() {
    for (const LevelVO& row : ConfigManager::levelCfg().GetConfigList()) {
      const std::string scene = ZubSceneManager::ExchangeSceneName(row.id);
      if (!Scenes::Exists(scene)) Place{"level", row.id}.Report("没有场景 " + scene);
    }
  }

  void CheckPhotos() const {
    for (const PhotoVO& row : ConfigManager::photoCfg().GetConfigList()) {
      const Place place{"photo", row.id};
      NeedText(place, row.story);
      const std::string jigsaw = fmt::format("Template/Photo/{}", row.id);
      // Content is asked for the file with its extension, while the report names the jigsaw
      // without it.
      if (!Content::Exists(jigsaw + ".yaml")) place.Report("没有拼图 " + jigsaw);
      const std::string stem = fmt::format("Photo/{0}/{0}", row.id);
      place.NeedPicture(stem);
      place.NeedPicture(stem + "_icon");
      // Starts with all pieces that are open by default and strikes out those that exist; what is
      // left names no piece. Photo 7 with a pieceCount of 3 has 7_0 to 7_2, so an open 7_3 is
      // reported.
      std::vector<std::string> unknown = row.OpenDefault;
      for (int piece = 0; piece < row.pieceCount; ++piece) {
        place.NeedPicture(fmt::format("{}_{}", stem, piece));
        std::erase(unknown, fmt::format("{}_{}", row.id, piece));
      }
      for (Text piece : unknown) place.Report("照片没有碎片 " + piece);
    }
  }

  // Pictures that code names by an id, so that no scene file would miss them.
  static void CheckPicturesOfIds() {
    // Logs the folder as if it were the file: a missing "Props/3_UI" is reported at "Props.svg:1".
    const auto need = [](Text name) {
      if (!Picture::Load(name)) Log::Error("{}.svg:1: 没有图片 {}", Split(name, '/')[0], name);
    };
    for (const PropId id : EnumValues<PropId>()) {
      if (id == PropId::PROP_NONE) continue;
      // Prop 3 needs three pictures: Props/3, Props/3_UI and Props/3_Select.
      for (const char* look : {"", "_UI", "_Select"}) need("Props/" + Number(id) + look);
    }
    for (const std::string level : kCatLevels) {
      need("Cats/S" + level);
      need("Cats/L" + level);
    }
    for (const ScientistId id : UserData::ScientistList()) need("Scientist/" + EnumName(id));
  }

  std::map<std::string, LocalizationCfg> texts_;  // By the table's name.
};

}  // namespace

// The checker is a temporary, so each call loads the language tables anew and drops them when it
// ends.
void CheckTables() { TableCheck().Run(); }

}  // namespace game
