/*
 * Plays single moves on small boards written as text and compares the board that results. After
 * turns the marks into cell types, builds the grid, binds the boxes to the head, makes the move
 * and writes the types back as marks. The grid comes from a template that the test mounts first,
 * with four columns and no cells of its own making.
 */
#include "minigames/level10_sticky_grid.h"

#include "engine/io/content.h"
#include "engine/scene/scenes.h"
#include "input_ui/navigation.h"
#include "support/game_test.h"

namespace game {
namespace {

// Boards are rows of four cells: . empty, H head, # obstacle, r red box.
class StickyGridTest : public GameTest {
 protected:
  // The place of a mark is the number of its type, for reading and writing alike, so the order
  // must follow ItemType_Level10.
  static constexpr std::string_view kMarks = ".H#r";

  std::string After(std::string_view board, ZubDirection dir) {
    const Ref<BoxItem_Level10> grid =
        Instantiate(Scenes::Template("Sticky"))->Get<BoxItem_Level10>();
    for (const char mark : board) {
      if (mark != ' ') grid->types.push_back(static_cast<ItemType_Level10>(kMarks.find(mark)));
    }
    // Blanks are not stored, so "rrH. rr#." has eight types and two rows.
    grid->vCount = static_cast<int>(grid->types.size()) / 4;
    grid->ReCreat();
    grid->UpdateHeadBind();
    // The types are read right after this without a wait, so they must already be those of the
    // finished move.
    grid->Move(dir, false);

    std::string result;
    for (int i = 0; i < 4 * grid->vCount; ++i) {
      if (i > 0 && i % 4 == 0) result += ' ';
      const int row = i / 4;
      result += kMarks.at(static_cast<size_t>(grid->GetType(ZubPoint2(i % 4, row))));
    }
    return result;
  }
};

TEST_F(StickyGridTest, BoxesFollowArePushedAndAreLeftBehind) {
  Boot();
  Content::MountText("Sticky.yaml", R"(
BoxItem_Level10:
  hCount: 4
  autoCreate: false
  cellTemplate: /Popups/Block10
  sprites: [Popups/Winder10/head, Popups/Winder10/obstacle, Popups/Winder10/box])");
  // A box that touches the group moves with it if its way is clear. In "H... r#.." the obstacle
  // holds the box and the head goes alone; in "H#.. r..." the head itself is stopped and nothing
  // moves.
  const std::pair<const char*, const char*> movesRight[] = {
      {"rrH.", ".rrH"},           {"r.H.", "r..H"},           {"rHr.", ".rHr"},
      {"Hrr.", "Hrr."},  // Only one box can be pushed.
      {"Hr#.", "Hr#."},           {"Hr.. .r..", ".Hr. ..r."}, {"H... r#..", ".H.. r#.."},
      {"H#.. r...", "H#.. r..."}, {".rH. .rr.", "..rH ..rr"},  // Squares are walked once.
      {"rrH. rr#.", ".rrH rr#."},
  };
  for (const auto& [before, after] : movesRight)
    EXPECT_EQ(After(before, ZubDirection::right), after) << before;
}

}  // namespace
}  // namespace game
