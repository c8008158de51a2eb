/*
 * Drives the two prop views, a list and a grid, with mouse and key events and checks what is
 * hovered, selected and used up. SetUp adds seven props before the scene loads, and their order
 * gives the cell numbers: Fish is cell 2 and Bucket cell 4.
 */
#include "gameplay/prop_views/prop_views.h"

#include "data/player/user_data.h"
#include "engine/io/content.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/picking.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum PropId;

class PropViewsTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    Content::Mount(app::FindContent("test-content"));
    for (const PropId prop : {Key_Level1, Eye_Level9, Fish_Level22, Horn_Level25, Bucket_Level5,
                              Coin_Level21, Battery_Level4}) {
      UserData::AddProp(prop);
    }
    Destroy(Scenes::FindObject("ZubManager"));
    Scenes::Load("PropViews");
    Wait(0.5f);
  }

  static Ref<Object> At(const std::string& path) { return Scenes::FindObject("Shelf")->Find(path); }
  void PointAt(const std::string& path) {
    // value() throws if there is no point to aim at, which fails the test before a move is sent.
    Send({MouseMoveEvent{Picking::AimAt(*At(path)).value()}});
  }
  void Press(bool down) { Send({MouseButtonEvent{MouseButton::Left, down}}); }
  void Drag(const std::string& from, const std::string& to) {
    PointAt(from);
    Press(true);
    PointAt(to);
    Wait(0.1f);
    Press(false);
    Wait(0.1f);
  }
  std::string After(Key key) {
    Send({KeyEvent{key, true}, KeyEvent{key, false}});
    return EventCamera::Hovered()->Name();
  }
};

TEST_F(PropViewsTest, TheKeysGoRoundTheGridOfFiveAndTheHoveredIconGrows) {
  // Cells 0 to 4 fill the first row, 5 and 6 the second. Left from 0 wraps to 6, Up gives 6 - 5 =
  // 1, Right 2, and Down 2 + 5 = 7, past the last cell, so 0.
  EXPECT_EQ(After(Key::Left), "Prop_006");
  EXPECT_EQ(After(Key::Up), "Prop_001");
  EXPECT_EQ(After(Key::Right), "Prop_002");
  EXPECT_EQ(After(Key::Down), "Prop_000");
  Wait(0.3f);
  EXPECT_FLOAT_EQ(At("Tiles/Prop_000/Icon")->LocalScale().x, 1.3f);
  EXPECT_FLOAT_EQ(At("Tiles/Prop_002/Icon")->LocalScale().x, 1);
}

TEST_F(PropViewsTest, AClickSelectsAndOnlyTheRightPropIsTakenByADrop) {
  PointAt("List/Prop_002");
  Press(true);
  Press(false);
  EXPECT_EQ(UserData::SelectedProp(), Fish_Level22);

  Drag("List/Prop_002", "Well");
  EXPECT_TRUE(UserData::HasProp(Fish_Level22));
  Drag("List/Prop_004", "Well");
  EXPECT_FALSE(UserData::HasProp(Bucket_Level5));
  EXPECT_FALSE(At("Well")->ActiveSelf());

  // Both views close the gap and keep the spare cell, hidden.
  for (const std::string view : {"List", "Tiles"}) {
    EXPECT_EQ(At(view)->ChildCount(), 7);
    EXPECT_FALSE(At(view + "/Prop_006")->ActiveSelf());
    // Bucket has left cell 4, so the picture here is that of Coin, which was in cell 5.
    EXPECT_THAT(At(view + "/Prop_004/Icon")->Get<Graphic>()->picture.Name(),
                testing::HasSubstr("1022"));
  }
}

}  // namespace
}  // namespace game
