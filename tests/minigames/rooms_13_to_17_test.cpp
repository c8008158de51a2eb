// The rules that a play script cannot see: lamps, the snake's body, the mask and marked cells.
#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "input_ui/navigation.h"
#include "minigames/base/pop_up_game.h"
#include "minigames/level13_lamp_panel.h"
#include "minigames/level15_snake.h"
#include "minigames/level16_microscope.h"
#include "minigames/level17_typed_grid.h"
#include "support/built_content.h"
#include "support/room_test.h"

namespace game {
namespace {

// Enters the level, shows the popup that holds the game and waits before handing the game out. The
// reference is valid only as long as the room is.
class MiddleRoomsTest : public RoomTest {
 protected:
  template <class Game>
  Game& Open(const std::string& level, std::string_view popupName) {
    Enter(level);
    PopUpGame& popup = Named<PopUpGame>(popupName);
    popup.ShowGame();
    Wait(0.5f);
    return *popup.Owner().GetInChildren<Game>();
  }
};

TEST_F(MiddleRoomsTest, TheLampsShowTheWheelsInBaseTwo) {
  auto& machine = Open<ButtonGame_Level13>("13", "MachinePopup");
  // The first lamp is the highest of ten bits, so "0000000101" is 4 + 1 = 5.
  const auto lamps = [&machine] {
    std::string bits;
    for (const auto& lamp : machine.hex) bits += lamp->IsSame(true) ? '1' : '0';
    return bits;
  };
  const auto roll = [&](size_t wheel, int steps) {
    for (int i = 0; i < std::abs(steps); ++i) {
      steps > 0 ? machine.buttons[wheel]->UpChangeNumber()
                : machine.buttons[wheel]->DownChangeNumber();
      // Lets the roll end, since a press made during it is not counted.
      Wait(0.25f);
    }
  };
  EXPECT_EQ(lamps(), "0000000101");

  // The second press comes during the roll. Of 5 to 15, the unchanged lamp adds no delay.
  machine.buttons[1]->UpChangeNumber();
  machine.buttons[1]->UpChangeNumber();
  EXPECT_EQ(lamps(), "0000001111");
  // From 5 to 15 only the lamps for 8 and 2 change, numbers 6 and 8 in the row. The second of them
  // starts 0.1 after the first.
  EXPECT_FLOAT_EQ(machine.hex[6]->tweenScale->delay, 0);
  EXPECT_FLOAT_EQ(machine.hex[8]->tweenScale->delay, 0.1f);
  Wait(0.25f);

  roll(0, -4);
  roll(2, 8);
  // The wheels are hundreds, tens and units, and each runs round: four down from 0 is 6, and eight
  // up from 5 is 3. With the ten set before, that makes 613.
  EXPECT_EQ(lamps(), "1001100101") << "613 must be the locker's answer";
  // Two down from 1 passes 0 and gives 9.
  roll(1, -2);
  EXPECT_EQ(lamps(), "1010110101") << "693";
}

TEST_F(MiddleRoomsTest, TheSnakeFollowsItsHeadChasesItsTailAndBacksUp) {
  DotItem_Level15& grid = *Open<TvGame_Level15>("15", "TvPopup").dotList;
  using enum ItemType_Level15;
  // Size and types must be set before ReCreat, which builds the cells from them, row by row.
  grid.hCount = 6;
  grid.vCount = 2;
  grid.types = {snake,   red_dot,  red_dot, red_dot, red_dot, empty,
                red_dot, obstacle, empty,   empty,   empty,   empty};
  grid.ReCreat();
  const auto after = [&](std::string_view pushes) {
    for (const char push : pushes) {
      // The place of a letter in " lrud" is the number of its direction; the blank stands for 0.
      grid.Move(static_cast<ZubDirection>(std::string_view(" lrud").find(push)), false);
      Wait(0.3f);
    }
    std::string cells;
    for (int i = 0; i < 12; ++i) {
      const ZubPoint2 at(static_cast<float>(i % 6), i < 6 ? 0.f : 1.f);
      cells += ".S#o+"[static_cast<int>(grid.GetType(at))];
      if (const auto piece = grid.GetDot(at)) {
        // A piece still on its way, or left in the wrong place, fails here even if the types are
        // right.
        EXPECT_EQ(piece->Owner().LocalPosition(), grid.GetLocalPosition(at));
      }
      if (i == 5) cells += '/';
    }
    return cells;
  };
  EXPECT_EQ(after("rl"), "+Sooo./o#....") << "the edge is behind the tail";
  // Each red dot entered joins the body, so the snake is now four cells long.
  EXPECT_EQ(after("rr"), "+++So./o#....");
  // Down and left bring the tail to column 2 of the top row. The head may go up into it because
  // the tail moves on in the same step.
  EXPECT_EQ(after("dlu"), "..S+o./o#++..") << "into the cell that the tail leaves";
  EXPECT_EQ(after("l"), ".S+.o./o#++..");
  EXPECT_EQ(after("r"), "..S.o./o#+++.") << "backwards, along the line of the tail";
  grid.Move(ZubDirection::left, false);
  grid.Move(ZubDirection::left, false);
  // Long enough for two steps, so a second push that had been kept for later would show.
  Wait(0.6f);
  EXPECT_EQ(after(""), ".S+.o./o#++..") << "a push made during a step is refused";
}

TEST_F(MiddleRoomsTest, TheMicroscopesMaskIsOneClickBehind) {
  auto& microscope = Open<MicroscopeGame_Level16>("16", "MicroscopePopup");
  // Turns the mask's alpha into a number of steps.
  const auto stepsOff = [&microscope] { return microscope.maskSpRender->color.a * 48; };
  EXPECT_FLOAT_EQ(stepsOff(), 6 + 6 + 10) << "26 is six steps from 0, the short way";
  microscope.circles[0]->OnClick();
  // The first click changes nothing yet; its step shows with the second, as 21.
  EXPECT_FLOAT_EQ(stepsOff(), 22);
  microscope.circles[0]->OnClick();
  EXPECT_FLOAT_EQ(stepsOff(), 21);
  microscope.Replay();
  EXPECT_FLOAT_EQ(stepsOff(), 22);
  EXPECT_EQ(microscope.circles[0]->CurrentStep(), 0);
}

TEST_F(MiddleRoomsTest, TheTypedGridMarksAndStoresTheCellsUnderItsPiece) {
  MountBuiltContent();
  Enter("TypedGrid");
  auto& piece = Named<PuzzleItem_Level17>("Piece");
  const auto moveOnto = [&piece](int x, int y) {
    // Half a unit right and down of the cell's point, which keeps the piece off the border between
    // cells.
    piece.Owner().SetPosition(piece.arrayItem->GetPosition(x, y) + Vec3{0.5f, -0.5f, 0});
    piece.GetDots();
  };
  using enum ItemType_Level17;
  moveOnto(1, 0);
  EXPECT_EQ(piece.arrayItem->GetType({0, 1}), white);
  EXPECT_EQ(piece.arrayItem->GetType({1, 1}), action);
  piece.SetFull();

  moveOnto(1, 1);
  // The stored piece fills this cell, so it turns red where it was white before, and canPut is
  // false.
  EXPECT_EQ(piece.arrayItem->GetType({0, 1}), red);
  EXPECT_FALSE(piece.canPut);
  piece.SetEmpty();
  // The same spot as before; only the emptying in between makes canPut true.
  moveOnto(1, 1);
  EXPECT_TRUE(piece.canPut);
}

}  // namespace
}  // namespace game
