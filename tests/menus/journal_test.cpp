/*
 * Drives the sketch pad and the diary through their windows, and picks up a photo piece in a room.
 * The pad tests send mouse events, close the window so that the page is saved as a PNG, and then
 * look for dark pixels in that file or in the page shown after reopening. Several tests depend on
 * what happens between a close and the next opening, so the order of input, closing and waiting is
 * part of what they check.
 */
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "data/text/scene_label.h"
#include "engine/platform/device.h"
#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "gameplay/collections/pickups.h"
#include "menus/journal/diary_window.h"
#include "menus/journal/sketch_pad.h"
#include "support/failing_files.h"
#include "support/room_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class JournalTest : public RoomTest {
 protected:
  void Open(ScreenName window) {
    GUIControl::OpenWindow(window);
    Wait(1);
  }
  void Close() {
    GUIControl::CloseAllWindow();
    Wait(1);
  }
};

class SketchPadTest : public JournalTest {
 protected:
  void SetUp() override {
    JournalTest::SetUp();
    EnterRoomWith("");
  }
  void PressAt(Vec2 at) { Send({MouseMoveEvent{at}, MouseButtonEvent{MouseButton::Left, true}}); }
  void Release() { Send({MouseButtonEvent{MouseButton::Left, false}}); }
  void Dot(Vec2 at) {
    PressAt(at);
    Release();
  }
  // The strokes keep to the middle row, which reads the same from the top and from the bottom.
  static bool InkAt(const Image& page, int x) { return page.At(x, page.height / 2).r < 128; }
  static std::string Path() { return Device::DataFolder() + "/painter/paint_0.png"; }
  static Image Saved() { return DecodeImage(Files::Read(Path())).value(); }
};

TEST_F(SketchPadTest, ADrawingComesBackAfterARestartOnASmallerScreen) {
  Open(ScreenName::Draw);
  Dot({900, 540});
  Close();
  Boot("desktop", {1280, 720});
  EnterRoomWith("");
  Open(ScreenName::Draw);
  const Picture page = Scenes::Find<Painter>()->CurrentText();
  EXPECT_EQ(page.PixelSize(), Vec2(1280, 720));
  // The dot made at x 900 is expected at 600, two thirds as far, which fits a first page 1920
  // wide: 900 * 1280 / 1920 = 600. Ink at 900 would mean that the page came back without being
  // scaled.
  EXPECT_TRUE(InkAt(page.Pixels(), 600));
  EXPECT_FALSE(InkAt(page.Pixels(), 900));
}

TEST_F(SketchPadTest, AFailedWriteKeepsTheOldDrawingAndIsTriedAgainAtTheNextClose) {
  Open(ScreenName::Draw);
  Dot({600, 540});
  Close();
  const std::string old = Files::Read(Path());

  Open(ScreenName::Draw);
  Dot({900, 540});
  {
    const FailingFiles disk(4);
    // Called without the wait that Close adds, so that only the closing itself runs while disk is
    // in scope.
    GUIControl::CloseAllWindow();
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("paint_0.png")));
  EXPECT_TRUE(Files::Read(Path()) == old);

  Wait(1);
  Open(ScreenName::Draw);
  // Nothing is drawn between this opening and closing. The ink at 900 can therefore come only from
  // the drawing whose write failed, which must have been kept.
  Close();
  EXPECT_TRUE(InkAt(Saved(), 600));
  EXPECT_TRUE(InkAt(Saved(), 900));
}

TEST_F(SketchPadTest, AFileThatIsNoPictureIsLeftAloneUntilThePlayerDraws) {
  Files::CreateFolder(Files::FolderOf(Path()));
  Files::Replace(Path(), "\x89PNG and no more");
  Open(ScreenName::Draw);
  Close();
  EXPECT_EQ(Files::Read(Path()), "\x89PNG and no more");
  Open(ScreenName::Draw);
  Dot({600, 540});
  Close();
  EXPECT_TRUE(InkAt(Saved(), 600));
}

TEST_F(SketchPadTest, AStrokeCutShortByClosingIsNotJoinedToTheNext) {
  Open(ScreenName::Draw);
  PressAt({500, 540});
  for (const float x : {550.f, 600.f}) Send({MouseMoveEvent{{x, 540}}});
  // The window closes while the button is still down, and the release arrives only afterwards.
  Close();
  Release();
  Open(ScreenName::Draw);
  Dot({1200, 540});
  Close();
  const Image page = Saved();
  EXPECT_TRUE(InkAt(page, 575));
  // 900 lies between the end of the first stroke at 600 and the dot at 1200, so it would be dark
  // if the two were joined. 575 is dark because the moves within one stroke are joined.
  EXPECT_FALSE(InkAt(page, 900));
  EXPECT_TRUE(InkAt(page, 1200));
}

TEST_F(JournalTest, ANewGameOpensTheDiaryAtItsFirstSpreadEvenAfterAnUnfinishedTurn) {
  EnterRoomWith("");
  Open(ScreenName::Diary);
  DiaryWindow& diary = *Scenes::Find<DiaryWindow>();
  diary.NextPage();
  // Follows the page turn at once, so the turn has had no time to run. The reference to the diary
  // stays in use after this, which needs the same window object to serve the second opening.
  Close();
  UserData::DeleteGameData();
  Open(ScreenName::Diary);
  EXPECT_EQ(diary.leftPageLabel->label->text, "1");
  EXPECT_EQ(Progress().DiaryUnreadPageCount(), 1);
  diary.NextPage();
  Wait(2);
  // A spread has two pages, so one turn takes the left number from 1 to 3.
  EXPECT_EQ(diary.leftPageLabel->label->text, "3");
}

TEST_F(JournalTest, APieceWhosePictureIsOutOfRangeIsLoggedAndStillCollected) {
  Progress().UnlockPhotoPiece();
  Progress().GetPhotoBook();
  EnterRoomWith(
      "{ name: Stray, PhotoPieceItem: { pieceId: 2_2, pickAnchor: self, iconIndex: 1, "
      "pieceSprites: Finds/piece } }");
  Named<PhotoPieceItem>("Stray").Pick();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("2_2")));
  // The error is there at once, but the piece counts as collected only after the wait; this check
  // has to come before it.
  EXPECT_FALSE(Progress().IsPhotoPieceGot("2_2"));
  Wait(2);
  EXPECT_TRUE(Progress().IsPhotoPieceGot("2_2"));
}

}  // namespace
}  // namespace game
