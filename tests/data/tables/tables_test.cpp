/*
 * Feeds small CSV texts to the parser, the row and cell readers, ConfigManager and the table
 * check, and compares the results with values worked out by hand. The tests that go through
 * ConfigManager or CheckTables mount their tables first and then take the logged errors. Those
 * lists are matched exactly, so they also show that nothing else was logged.
 */
#include "data/tables/config_manager.h"
#include "data/tables/config_util.h"
#include "data/tables/key_data.h"
#include "data/tables/table_check.h"
#include "support/built_content.h"
#include "support/scene_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tables = SceneTest;

TEST(CsvScanner, SplitsRowsAndCells) {
  // A comma at the end of a row opens no further cell, so ",," holds two, while a quoted empty
  // cell at the end does count. Inside quotes a backslash and n become a line break; outside them
  // they stay two characters.
  const std::pair<const char*, std::vector<CSV::Cells>> cases[] = {
      {"a,b\r\n\r\nc\rd\n", {{"a", "b"}, {"c"}, {"d"}}},
      {"a, b ,\n,,\nc,\"\"", {{"a", " b "}, {"", ""}, {"c", ""}}},
      {"\"a,\nb\",c", {{"a,\nb", "c"}}},
      {R"("a""b\"c\nd",e\n)", {{"a\"b\"c\nd", "e\\n"}}},
      {R"(a"b,c"d,"open,)", {{"ab,c", "d", "open,"}}}};
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::ParseCSV(text, ','), rows) << text;
}

TEST_F(Tables, CommentsShortRowsAndRepeatedIds) {
  // Three rows remain: the one starting with # and the one of empty cells are dropped, while both
  // with id 1 are kept. Lookup by id gives the later of them, hence 42 and not 7.
  const CSV csv("t",
                "\xEF\xBB\xBFid,#note,n,on\n#1,x,x\n,\n1,x,7\n1,x, 42 ,TRUE,surplus\n2,x,4.5,0");
  ASSERT_EQ(csv.Count(), 3);
  // The first row ends before this column, and its absent cell matches an empty value.
  EXPECT_EQ(csv.GetDataByNameAndValue("on", ""), &csv.GetDataByLine(0));
  EXPECT_EQ(csv.GetDataById(3), nullptr);

  CSVLine line;
  line.SetData(*csv.GetDataById(1));
  EXPECT_THAT(line.GetKeys(), ElementsAre("id", "n", "on"));
  EXPECT_EQ(line.GetInt("n"), 42);
  EXPECT_TRUE(line.GetBool("on"));
  line.SetData(*csv.GetDataById(2));
  // 4.5 is no integer, so the fallback comes back, though the same cell reads well as a float.
  EXPECT_EQ(line.Get("n", -1), -1);
  EXPECT_EQ(line.GetFloat("n"), 4.5f);
  EXPECT_EQ(line.Get("#note", "hidden"), "hidden");
  EXPECT_FALSE(line.GetBool("on"));
}

TEST_F(Tables, BytesAreReadAsUtf8WithTheirMarkDropped) {
  // FF becomes one U+FFFD, E4 B8 AD decode to U+4E2D, and the cut-off E4 B8 at the end becomes a
  // single U+FFFD.
  const std::string_view text = "\xEF\xBB\xBFid,n\n1,a\xFF\xE4\xB8\xAD\xE4\xB8";
  const CSV csv("b", std::as_bytes(std::span(text)));
  EXPECT_EQ(csv.Headers().front(), "id");
  EXPECT_EQ(csv.GetValueByIdAndName(1, "n"), "a\uFFFD\u4E2D\uFFFD");
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Tables, ABadTableIsLoggedOnceAndTheOthersLoad) {
  Content::MountText("Config/level.csv", "a,");
  Content::MountText("Config/achievement.csv", "id\n1");
  Content::MountText("Config/bookUnlock.csv", "ID,OpenBook\n1,a#\n1,b\n,c\n02,d");
  Content::MountText("Config/photo.csv", "ID,Page\nc,3\na,1\nb,2");
  ConfigManager::Init();
  // The repeated call must not log the errors a second time.
  ConfigManager::Init();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("【CSV信息】表结构错误:level", HasSubstr("【CSV错误】achievement"),
                          "csv文件不存在：Config/book", "bookUnlock文件键值重复:1"));
  const UnlockBookCfg& unlocks = ConfigManager::unlockBookCfg();
  EXPECT_EQ(unlocks.GetConfigList().size(), 2u);
  // The first row for id 1 is the one kept, and its "a#" splits into "a" and an empty string. The
  // id "02" does not answer to 2.
  EXPECT_THAT(unlocks.GetData(1).OpenBooks, ElementsAre("a", ""));
  EXPECT_FALSE(unlocks.GetData(2).inited);
  std::string order;
  for (const PhotoVO& photo : ConfigManager::photoCfg().SortedPhotoVos()) order += photo.id;
  EXPECT_EQ(order, "abc");
}

TEST(PackedCells, UnpackIntoListsAndRecords) {
  // Empty and unreadable pieces become 0 and keep their place.
  EXPECT_THAT(ConfigUtil::Parser2Int("1;;x;-4"), ElementsAre(1, 0, 0, -4));
  EXPECT_EQ(ConfigUtil::Parser2Vector3("1#2"), Vec3(1, 2, 0));
  EXPECT_EQ(ConfigUtil::Parser2Vector3("1"), Vec3());

  std::string records;
  // Unlike in the integer list, an empty piece makes no record here. Fields that are absent or
  // unreadable are 0.
  for (const auto& data : ConfigUtil::ParserToKeyDatas<KeyCountSecondData>("a#1#2;;b;c#x#3")) {
    records += fmt::format("{}{}{} ", data.key, data.count, data.second);
  }
  EXPECT_EQ(records, "a12 b00 c03 ");
  const auto pair =
      ConfigUtil::ParserToKeyData<IntStringData>("7$a#b", ConfigUtil::ParserType::subValue);
  EXPECT_EQ(pair.key, 7);
  EXPECT_EQ(pair.value, "a#b");
}

TEST_F(Tables, TheCheckNamesTheRowOfEachMistake) {
  MountBuiltContent();
  // The unquoted comma gives the added row three cells, which is a second mistake besides the key
  // that text_zh lacks.
  Content::MountText("Config/text_en.csv",
                     *Content::Read("Config/text_en.csv") + "\nLonely,Well, then");
  Content::MountText("Config/book.csv", "ID,LeftPic,RightContent\n1,nothing,Unwritten");
  Content::MountText("Config/bookUnlock.csv", "ID,OpenBook\n\n1,9");
  Content::MountText("Config/photo.csv", "ID,Story,PieceCount,OpenDefault\n1,1001,2,1_1#1_2");
  CheckTables();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::ContainsRegex("text_en.csv:[0-9]{3}: text_zh 中没有文本 Lonely"),
                          HasSubstr("单元格多于列"), "Config/bookUnlock.csv:3: 没有日记页 9",
                          "Config/book.csv:2: text_en 中没有文本 Unwritten",
                          "Config/book.csv:2: text_zh 中没有文本 Unwritten",
                          "Config/book.csv:2: 没有图片 Book/nothing",
                          "Config/book.csv:2: 没有任何东西解锁这一页",
                          "Config/photo.csv:2: 照片没有碎片 1_2"));
}

}  // namespace
}  // namespace game
