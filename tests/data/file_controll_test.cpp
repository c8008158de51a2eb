/*
 * Checks the file helpers against real files in the fixture's folder: writes that are made to
 * fail, a copied folder tree, and text decoded by its leading mark. Put and Files::Read bypass
 * FileControll, so its results are compared with what is really on disk.
 */
#include "data/file_controll.h"

#include "support/failing_files.h"
#include "support/save_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;
using FileUtilities = SaveTest;

TEST_F(FileUtilities, AFailedWriteIsLoggedAndLeavesTheOldOrTheNewFile) {
  const std::string path = folder / "page", page(300, 'n');
  bool failed = true;
  // Each round breaks a file call one further on. The first round in which nothing failed has gone
  // past the write's last call, and ends the loop.
  for (int call = 1; failed; ++call) {
    Put(path, "old");
    {
      const FailingFiles files(call);
      failed = !FileControll::WriteFile(path, page);
      EXPECT_EQ(failed, files.Failed());
    }
    EXPECT_THAT(Files::Read(path), testing::AnyOf("old", page));
    EXPECT_EQ(TakeErrors().size(), failed ? 1u : 0u);
  }
  EXPECT_FALSE(FileControll::CopyFile(path, path, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("拷贝文件失败：")));
}

TEST_F(FileUtilities, CopiesAndListsATree) {
  for (const char* name : {"from/a/c/1", "from/b/2", "from/3"}) Put(folder / name, name);
  const std::string to = folder / "new/to/";
  FileControll::CopyFolder(folder / "from/", to);
  EXPECT_THAT(FileControll::GetSubFolders(to), ElementsAre(to, to + "a/", to + "a/c/", to + "b/"));
  EXPECT_THAT(FileControll::GetFolderFiles(to, true),
              ElementsAre(to + "3", to + "a/c/1", to + "b/2"));
  EXPECT_FALSE(FileControll::CreateFile(to + "3"));
  EXPECT_EQ(FileControll::ReadFile(to + "3"), "from/3");
  EXPECT_THROW(FileControll::DeleteFolder(to, false), FileError);
}

TEST_F(FileUtilities, ReadsTextByItsMarkAndByLines) {
  const std::string path = folder / "text";
  EXPECT_EQ(FileControll::ReadTxtFileLine(path), std::nullopt);
  // FF FE marks little-endian UTF-16: E8 95 is U+95E8, 门, and the odd byte left over becomes
  // U+FFFD. Without a mark the bytes count as UTF-8, so each FF is replaced separately.
  const std::pair<std::string, std::string> cases[] = {{"\xEF\xBB\xBF门", "门"},
                                                       {"\xFF\xFE\xE8\x95x", "门\uFFFD"},
                                                       {"\xFE\xFF\0x"s, "x"},
                                                       {"\xFF\xFF", "\uFFFD\uFFFD"}};
  for (const auto& [bytes, text] : cases) {
    Put(path, bytes);
    EXPECT_EQ(FileControll::ReadTxtFile(path), text);
  }
  Put(path, "a\r\n\rb\n");
  // "\r\n" is one line end and the lone "\r" another, hence the empty second line below.
  FileControll::WriteFile(path, true, {"c"});
  EXPECT_THAT(*WENLO::FileControll::ReadTxtFile(path), ElementsAre("a", "", "b", "c"));
}

}  // namespace
}  // namespace game
