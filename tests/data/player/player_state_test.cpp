/*
 * Plays through the player's progress (flags, props, rooms, achievements and the GameData record)
 * and checks both the events heard and the text that reaches the save file. Each test starts
 * logged in, with small tables mounted in place of the real ones. UserData and AchievementManager
 * keep their values under keys of their own, while the record is stored whole as JSON under
 * "GameData". Calling LogIn again loads the file afresh through a new store, which is how the
 * tests bring in a prepared or damaged save.
 */
#include <algorithm>

#include "data/player/achievement_manager.h"
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "input_ui/config.h"
#include "shell/event_center.h"
#include "shell/zub.h"
#include "support/save_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerState : public SaveTest {
 protected:
  PlayerState() { LogIn(); }

  void LogIn() {
    Content::MountText("Config/level.csv", "id,enable");
    Content::MountText("Config/achievement.csv", "id,title");
    Content::MountText("Config/book.csv", "ID,OpenDefault\na,1\nb,0\nc,0");
    // The row is keyed by a number of pills: with two different pills, pages b and c open.
    Content::MountText("Config/bookUnlock.csv", "ID,OpenBook\n2,b#c");
    // Photo 3 starts with two pieces and photo 1 with none; the unread counts in the tests follow
    // from this.
    Content::MountText("Config/photo.csv", "ID,OpenDefault\n3,3_0#3_1\n1");
    ConfigManager::Init();
    // The tables must be in place before this, as the record is filled from them. Registering
    // inside the callback means that the loaded values are there when the record reads itself.
    MakeStore()->LoadData(
        [](Text) {
          UserData::SynchronizeUserData();
          SaveDataManager::Default().RegisterSubData(GameSubData::Instance());
        },
        nullptr);
  }
  static GameData& Record() { return GameSubData::Instance().gameData; }
  // Returns what was heard and clears it, so each check covers just the events since the last one.
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

TEST_F(PlayerState, IsStoredUnderMemberNamesAndANewGameKeepsOnlyWhatOutlivesOne) {
  UserData::UnlockGame(GameId::PianWeiViewed);
  // The NONE member must leave no key behind; the exact comparison below would show it.
  UserData::UnlockGame(GameId::GAME_NONE);
  UserData::AnimationPlayed(AnimationId::Curtain_Level5_Game);
  UserData::AddProp(PropId::WorldD_Level20, 2);
  // Rooms are stored in order of first entry, each with a comma before it: the second "3" adds
  // nothing, which gives ",3,Story1".
  for (const char* level : {"3", "Story1", "3"}) UserData::EnterLevel(level);
  UserData::SetCurrentLevel("3");
  UserData::SetRandomCatSeed(-7);
  AchievementManager::GetInstance().ReportProgress(AchievementId::FoundAllCat, 12.5, false);
  const auto savedKeys = [this] {
    SaveDataManager::Save();
    Values values = Saved();
    // The record's JSON has tests of its own; without it the flags can be compared exactly.
    values.erase("GameData");
    return values;
  };
  EXPECT_EQ(savedKeys(), (Values{{"Game_PianWeiViewed", "1"},
                                 {"Anim_Curtain_Level5_Game", "1"},
                                 {"Prop_WorldD_Level20", "2"},
                                 {"Extra_RoomEnterState", ",3,Story1"},
                                 {"CurrentLevel", "3"},
                                 {"RandomCatSeed", "-7"},
                                 {"Achievement_FoundAllCat", "12.5"}}));

  UserData::DeleteGameData();
  EXPECT_EQ(savedKeys(), (Values{{"RandomCatSeed", "-7"}, {"Achievement_FoundAllCat", "12.5"}}));
  EXPECT_EQ(UserData::CurrentLevel(), "Story1");
  EXPECT_FALSE(UserData::IsLevelEntered("3"));
  EXPECT_THAT(UserData::GetPropList(true), ElementsAre());
  // Deleting also begins a new game: the record is marked as holding one, and gets the pages and
  // photo pieces that the tables open by default.
  EXPECT_TRUE(Record().hasGameData);
  EXPECT_THAT(Record().unlockedDiaryPages, ElementsAre("a"));
  EXPECT_EQ(Record().PhotoUnreadPieceCount(), 2);
}

TEST_F(PlayerState, UseIsAnnouncedAlwaysAndACountOnlyWhenItChanges) {
  UserData::On_PropChanged().Add(
      [this](PropId, int from, int to) { heard += fmt::format("{}>{} ", from, to); });
  UserData::On_PropPickUp().Add([this](PropId) { heard += "got "; });
  UserData::On_PropUsed().Add([this](PropId) { heard += "used "; });
  // Traced: adding gives "0>1 got", the first deletion "1>0 used". The second finds nothing to
  // take, so it reports a use but no change, and PROP_NONE is picked up without being counted.
  UserData::AddProp(PropId::Key_Level1);
  UserData::DeleteProp(PropId::Key_Level1);
  UserData::DeleteProp(PropId::Key_Level1);
  UserData::AddProp(PropId::PROP_NONE);
  EXPECT_EQ(Heard(), "0>1 got 1>0 used used got ");
}

TEST_F(PlayerState, TheCatVisitsEveryOneOfHerRoomsOnceAndThenAny) {
  UserData::On_UnlockCatHandle().Add([this](Text) { heard += "!"; });
  for (size_t i = 0; i < Config::catLevels.size(); ++i) {
    // False before every visit and true after the last: this holds only if CurrentCatLevel picks a
    // room not yet entered each time, since a repeat would leave one out.
    EXPECT_FALSE(UserData::IsAllCatEntered());
    UserData::EnterCat(Zub::CurrentCatLevel());
  }
  EXPECT_TRUE(UserData::IsAllCatEntered());
  // With no new room left, a level must still be offered.
  UserData::EnterCat(Zub::CurrentCatLevel());
  EXPECT_EQ(Heard(), "!!!!!!!!!!");
}

TEST_F(PlayerState, AnAchievementCompletesOnceAndStaysComplete) {
  AchievementManager::On_AchievementCompleteHandle().Add(
      [this](AchievementId id) { heard += EnumName(id); });
  AchievementManager& achievements = AchievementManager::GetInstance();
  // The last argument of ReportProgress adds to the progress when true: 40, 80, then 120 held at
  // 100. The fourth report changes nothing and must not announce completion again.
  for (const float expected : {40.f, 80.f, 100.f, 100.f}) {
    achievements.ReportProgress(AchievementId::HelpFatBoy, 40, true);
    EXPECT_EQ(achievements.GetAchieveProgress(AchievementId::HelpFatBoy), expected);
  }
  UserData::SynchronizeUserData();
  // With false the value replaces the progress, but a finished achievement is not pulled back to
  // 10.
  achievements.ReportProgress(AchievementId::HelpFatBoy, 10, false);
  EXPECT_TRUE(achievements.IsFinish(AchievementId::HelpFatBoy));
  EXPECT_EQ(Heard(), "HelpFatBoy");
}

TEST_F(PlayerState, PillsAreSavedAndUnlockPagesByTheirNumber) {
  ZubEventCenter::AddListener(
      EventName::UnlockDiaryPage,
      EventHandle<GameData::Ids>([this](GameData::Ids ids) { heard += ids.back(); }));
  Record().GetOnePill(8);
  // Just over the five seconds after which a change is written by itself.
  Wait(5.1f);
  EXPECT_THAT(Saved().at("GameData"), HasSubstr(R"("pillList":[8])"));
  // The same pill again does not count as a second one; if it did, the two-pill row would open its
  // pages here.
  Record().GetOnePill(8);
  EXPECT_EQ(Heard(), "");

  Record().UnlockDiaryPage("b");
  // Pill 5 is the second different one and reaches the row "b#c". Page b is already open, so c is
  // the one added. Repeating the pill announces c again, but the list gains no duplicate.
  Record().GetOnePill(5);
  Record().GetOnePill(5);
  EXPECT_EQ(Heard(), "bcc");
  EXPECT_THAT(Record().unlockedDiaryPages, ElementsAre("b", "c"));
  EXPECT_EQ(Record().needReadDiaryPageCount, 0);

  // Reading is not enough: page a is marked as read while still locked, so the book is complete
  // only after it is unlocked too.
  for (const char* page : {"a", "b", "c"}) Record().SetPageAsReaded(page);
  EXPECT_FALSE(Record().HasAllDiaryBookPageFounded());
  Record().UnlockDiaryPage("a");
  EXPECT_TRUE(Record().HasAllDiaryBookPageFounded());
}

TEST_F(PlayerState, TheRecordKeepsItsOrderAndItsNullsAcrossARestart) {
  Record().FoundScientist(ScientistId::Tamsk);
  Record().GetOnePhotoPiece("_3_1", true);
  Record().UnlockPhoto("1");
  // Writes through the returned reference, so the position lands in the record itself.
  Record().GetPhotoPieceData("3_0") = {true, {1.5f, -2, 0}};
  // Compared as exact text: photo 3 stays ahead of photo 1 because it was added first, and lists
  // that were never made are null rather than []. The two counts at the end are written as well,
  // although they follow from the lists.
  const std::string stored =
      R"({"unlockedDiaryPages":[],"readedPages":[],"foundScientists":[11],"hasCreated":false,)"
      R"("hasGameData":false,"pillJustGet":false,"needReadDiaryPageCount":0,"viewPage":0,)"
      R"("pillList":[],"photoPieceList":{"3":{"photoId":"3","isCombine":false,"pieceIds":["_3_1"],)"
      R"("readedPieces":null,"pieceDatas":{"3_0":{"hasPosSet":true,"pos":{"x":1.5,"y":-2.0,"z":0.0}}}},)"
      R"("1":{"photoId":"1","isCombine":true,"pieceIds":null,"readedPieces":null,"pieceDatas":null}},)"
      R"("photoViewPage":0,"hasGetBook":false,"photoPieceJustGot":true,"hasGetPhotoBook":false,)"
      R"("hasPlayAllPhotoEffect":false,"hasUnlockPhotoPiece":false,"PhotoUnlockPageCount":1,)"
      R"("FoundedScientistCount":1})";
  Restart();
  EXPECT_EQ(Saved().at("GameData"), stored);
  LogIn();
  EXPECT_EQ(Record().ToJson(), stored);
  EXPECT_EQ(Record().PhotoUnreadPageCount(), 1);
  // Photo 3 has a piece but is not combined, so one of the two photos is still open.
  EXPECT_FALSE(Record().IsAllPhotoUnlocked());
}

TEST(ProgressRecord, ToleratesNullsAndStrangersButNotWrongTypes) {
  std::string error;
  // A null list and an unknown key are skipped without losing the fields around them.
  const auto data = GameData::FromJson(R"({"pillList":null,"new":[1],"viewPage":2})", error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->viewPage, 2);
  // In turn: JSON that breaks off, a list in place of the object, a number too large for an int, a
  // number for a list and a string for a flag.
  for (const char* json :
       {"{", "[]", R"({"viewPage":1e30})", R"({"pillList":3})", R"({"hasCreated":"x"})"}) {
    EXPECT_FALSE(GameData::FromJson(json, error)) << json;
  }
}

TEST_F(PlayerState, ContinueGoesToARoomThatExistsWhateverTheSaveNames) {
  for (const char* room : {"1", "5", "Story1"}) {
    Content::MountText(fmt::format("Stages/Level{}.scene.yaml", room), "[]");
  }
  // A stored room without a scene gives way to the latest entered room that has one: for "32" the
  // list ends in 5,32, so 5 is chosen. Latest means by entry, not by number, as ",5,1" gives 1.
  // With nothing entered, a null level leads to 1 but an absent one to Story1.
  const struct {
    const char *stored, *entered, *room;
  } cases[] = {
      {R"("Story1")", ",Story1,1,5", "Story1"},
      {R"("32")", ",Story1,1,5,32", "5"},
      {R"("0")", ",Story1,1,5", "5"},
      {R"("-1")", ",5,1", "1"},
      {R"("")", ",Story1,5", "5"},
      {"null", "", "1"},
      {nullptr, ",Story1,1,5", "5"},
      {nullptr, "", "Story1"},
  };
  for (const auto& save : cases) {
    SCOPED_TRACE(save.stored ? save.stored : "no CurrentLevel");
    const std::string current =
        save.stored ? fmt::format(R"("CurrentLevel":{},)", save.stored) : "";
    // Written as raw JSON because Values holds strings and could not express a null level.
    Put(saveFile, Zubworks::StringToBytes(
                      fmt::format(R"({{{}"Extra_RoomEnterState":"{}"}})", current, save.entered)));
    LogIn();
    EXPECT_EQ(UserData::LevelToContinue(), save.room);
  }
}

TEST_F(PlayerState, AnUnreadableRecordIsCopiedAndTheFlagsGoOnWithAFreshOne) {
  const Values broken{{"GameData", R"({"hasGameData":tr)"}, {"CurrentLevel", "7"}};
  Put(saveFile, Bytes(broken));
  LogIn();
  LogIn();  // Replaces the backup of this minute.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameData")));
  EXPECT_TRUE(Record().hasGameData && Record().IsDiaryPageUnlocked("a"));
  EXPECT_EQ(UserData::CurrentLevel(), "7");
  EXPECT_EQ(ValuesIn(Files::ListFiles(folder / "savedatas_damaged").at(0)), broken);

  // A plain file under the folder's name keeps the copy from being made. The unreadable text must
  // then survive inside the save, under a key of its own.
  Files::DeleteFolder(folder / "savedatas_damaged");
  Put(folder / "savedatas_damaged", "a file in the way");
  Put(saveFile, Bytes(broken));
  LogIn();
  TakeErrors();
  EXPECT_EQ(Saved().at("GameData_Unreadable"), broken.at("GameData"));
}

// A record that reads but lost its game is mended with a warning; one that cannot be read is set
// aside with an error instead. Both go on as a game in progress, as a room was entered.
TEST_F(PlayerState, ARecordThatLostItsGameIsMendedWithAWarningOfItsOwn) {
  std::vector<std::string> warnings;
  Log::Hook().Add(this, [&warnings](LogLevel level, const std::string& text) {
    if (level == LogLevel::Warning) warnings.push_back(text);
  });
  struct Case {
    const char* record;
    bool warned;
  };
  for (const Case& save : {Case{R"({"hasGameData":false})", true}, Case{"{", false}}) {
    SCOPED_TRACE(save.record);
    // Warnings are counted per round, so those of the round before must go.
    warnings.clear();
    Put(saveFile, Bytes({{"GameData", save.record}, {"CurrentLevel", "7"}}));
    LogIn();
    TakeErrors();
    EXPECT_EQ(
        std::count_if(warnings.begin(), warnings.end(),
                      [](const std::string& text) { return text.find("GameData") != text.npos; }),
        save.warned ? 1 : 0);
    EXPECT_TRUE(Record().hasGameData);
    // The mended flag has to reach the file too, or the next load would find the same loss.
    SaveDataManager::Save();
    EXPECT_THAT(Saved().at("GameData"), HasSubstr(R"("hasGameData":true)"));
  }
}

}  // namespace
}  // namespace game
