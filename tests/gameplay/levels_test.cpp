/*
 * Checks how rooms are entered and left, and which hint bubbles are open around Pim. The fixture
 * writes two small rooms, A with one area and B with two doors, and some tests add their own as
 * text. A listener records loaded scenes in order, so a test can tell one load from two. The last
 * test goes through the numbered levels that exist instead, gathering their doors before it
 * compares them.
 */
#include <map>

#include "data/player/user_data.h"
#include "engine/navigation/navigation_map.h"
#include "engine/physics/collider.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/level/door.h"
#include "gameplay/level/object_control.h"
#include "support/room_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LevelsTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    WriteRoom("A", Area("Mat", 0, 0));
    WriteRoom("B", R"(
        { name: One, at: [-5, -4], Door: { curDoor: one, outAnchor: self } },
        { name: Three, at: [5, -4], Door: { curDoor: three, outAnchor: self, outFace: left } })");
    Scenes::OnLoaded().Add(this, [this](const std::string& scene) { loaded.push_back(scene); });
  }
  static std::string Area(const std::string& name, int x, int priority) {
    return fmt::format(
        "{{ name: {}, at: [{}, -4], BoxCollider: {{ size: 5 }}, "
        "ControlArea: {{ hintType: prop, hintPriority: {} }} }},",
        name, x, priority);
  }
  static std::vector<std::string> OpenBubbles() {
    std::vector<std::string> open;
    // sizeof counts the literal's closing null, so 7 characters go: the word Bubble and the one
    // character after it. What is left is the area's name.
    for (const Ref<HintAnimation>& hint : Scenes::FindAll<HintAnimation>()) {
      if (hint->IsTurnOn()) open.push_back(hint->Owner().Name().substr(sizeof "Bubble"));
    }
    return open;
  }
  void StandAt(float x) {
    Pim().SetPosition({x, -4, 0});
    Wait(0.1f);
  }

  std::vector<std::string> loaded;
};

TEST_F(LevelsTest, BubblesGoByPriorityWhileConfirmActsEverywhere) {
  EnterRoomWith(Area("Plain", 6, 0) + Area("Late", 7, 3) + Area("Early", 5, 3));
  // Taken as centred on their x, boxes 5 wide begin at 2.5 for Early, 3.5 for Plain and 4.5 for
  // Late, so 3 lies in Early alone. Early is thus entered before Late, which has the same priority
  // and must wait, while Plain, at priority 0, opens beside it.
  StandAt(3);
  StandAt(6);
  EXPECT_THAT(OpenBubbles(), UnorderedElementsAre("Plain", "Early"));

  std::vector<std::string> acted;
  for (const char* name : {"Plain", "Late", "Early"}) {
    Named<ControlArea>(name).finishHandles.Add([&acted, name] { acted.emplace_back(name); });
  }
  // Late has no open bubble here, yet its finish handler must run too.
  FocusManager::FocusButtonDown({ButtonType::confirm});
  EXPECT_THAT(acted, UnorderedElementsAre("Plain", "Late", "Early"));

  Named<ControlArea>("Early").exitHandles.Add([] { ADD_FAILURE() << "going off is no exit"; });
  Named<ControlArea>("Early").SetValid(false);
  EXPECT_THAT(OpenBubbles(), UnorderedElementsAre("Plain", "Late"));

  ObjectControl::instance()->DoGameButton(ButtonType::pause);
  EXPECT_THAT(OpenBubbles(), IsEmpty());
  // Closing the window brings bubbles back, but not Plain's, whose dialog was closed meanwhile,
  // nor Early's, which is still not valid.
  Named<ControlArea>("Plain").CloseDialog();
  GUIControl::CloseCurrentWindow();
  EXPECT_THAT(OpenBubbles(), ElementsAre("Late"));
}

TEST_F(LevelsTest, AnAreaSwitchedBackOnAroundPimOpensItsBubble) {
  EnterRoomWith(Area("Pot", 0, 0));
  StandAt(0);
  Named<ControlArea>("Pot").SetEnabled(false);
  Wait(0.1f);
  EXPECT_THAT(OpenBubbles(), IsEmpty());
  // Pim has not moved, so the area must find him inside without a fresh step over its edge.
  Named<ControlArea>("Pot").SetEnabled(true);
  Wait(0.1f);
  EXPECT_THAT(OpenBubbles(), ElementsAre("Pot"));
}

TEST_F(LevelsTest, OnlyTheNamedDoorPlacesTheHeroAndNoBubbleComesAlong) {
  Enter("A");
  EXPECT_THAT(OpenBubbles(), ElementsAre("Mat"));
  Enter("B", DoorId::three);
  EXPECT_EQ(Feet(), Vec2(5, -4));
  EXPECT_EQ(Pim().FaceDir(), -1);
  EXPECT_THAT(Scenes::FindAll<HintAnimation>(Inactive::Include), IsEmpty());
  // B has no door two, so he stands at x = 0 and at neither of its doors.
  Enter("B", DoorId::two);
  EXPECT_EQ(Feet(), Vec2(0, -4));
}

TEST_F(LevelsTest, TheIdPicksThePageAndIsStored) {
  const std::tuple<const char*, ScreenName, const char*> cases[] = {
      {"Story1", ScreenName::Story, "Story1"}, {"A", ScreenName::Game, "A"}};
  for (const auto& [level, page, stored] : cases) {
    Enter(level);
    EXPECT_EQ(GUIControl::currentScene(), page);
    EXPECT_EQ(UserData::CurrentLevel(), stored);
    EXPECT_TRUE(UserData::IsLevelEntered(level));
  }
}

TEST_F(LevelsTest, APreloadIsTakenOnlyByItsOwnLevelAndASecondRequestIsIgnored) {
  Zub::PreloadLevel("A");
  Enter("A");
  Zub::PreloadLevel("A");
  Wait(0.5f);
  Enter("B");
  Zub::GotoLevel({.level = "A"});
  // The move to A is already under way, so neither call for B counts and the third load is LevelA.
  Zub::PreloadLevel("B");
  Zub::GotoLevel({.level = "B"});
  WaitForLoad();
  EXPECT_THAT(loaded, ElementsAre("LevelA", "LevelB", "LevelA"));
  EXPECT_TRUE(Zub::ControlEnable());
}

TEST_F(LevelsTest, ALevelThatIsNotThereLeadsBackToTheTitleLit) {
  for (const char* level : {"Nowhere", "1/../MainScene", "/../../Templates/Room"}) {
    for (const bool byDoor : {true, false}) {
      Enter("A");
      // Darkens at once, so that the check for a lit camera below fails if the way to the title
      // leaves it dark.
      ZubManager::Current()->LightToDark(0);
      if (byDoor) {
        Zub::PreloadLevel(level);
        Zub::GotoLevel({.level = level});
      } else {
        ZubManager::Current()->GotoLevelAsync(level);
      }
      WaitForLoad();
      EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(level)));
      EXPECT_EQ(GUIControl::currentScene(), ScreenName::Menu);
      EXPECT_FALSE(ZubManager::Current()->IsCameraFadeDark());
      EXPECT_EQ(UserData::CurrentLevel(), "A");
    }
  }
}

TEST_F(LevelsTest, AGotoWhoseFadeIsReplacedCanBeTriedAgain) {
  EnterRoomWith("{ name: Jump, GotoLevel: { level: B } }");
  Named<GotoLevel>("Jump").TurnOn();
  // Replaces the fade that the jump is waiting for, so the first jump loads nothing. If it still
  // counted as under way, the second TurnOn would be ignored.
  ZubManager::Current()->DarkToLight(0.1f);
  Wait(1);
  Named<GotoLevel>("Jump").TurnOn();
  Wait(0.6f);
  WaitForLoad();
  EXPECT_THAT(loaded, ElementsAre("LevelTest", "LevelB"));
}

// Whatever the flags later show or hide, so every area and door counts, active or not.
TEST_F(LevelsTest, InEveryRoomEachAreaCanBeWalkedToAndEachDoorLeadsBack) {
  using End = std::pair<std::string, std::string>;  // A level and one of its doors.
  std::map<End, End> doors;
  for (int number = 1; number <= 31; ++number) {
    const std::string level = std::to_string(number);
    if (!Scenes::Exists("Level" + level)) continue;
    Enter(level);
    const WalkableArea& floor = NavigationMap::Current()->Area();
    EXPECT_TRUE(floor.Contains(Feet())) << "the start of room " << level;
    for (const Ref<ControlArea>& area : Scenes::FindAll<ControlArea>(Inactive::Include)) {
      // A tap walks him to the area's own position, or as near to it as the floor goes.
      const Vec2 spot = area->Owner().Position().xy();
      const Vec2 goal = floor.Contains(spot) ? spot : floor.ClosestEdgePoint(spot);
      EXPECT_TRUE(area->Get<Collider>()->Contains(goal) && !floor.FindPath(Feet(), goal).empty())
          << "room " << level << ": no way to " << area->Owner().Path();
    }
    for (const Ref<Door>& door : Scenes::FindAll<Door>(Inactive::Include)) {
      doors[{level, EnumName(door->curDoor)}] = {door->level, EnumName(door->toDoor)};
    }
  }
  for (const auto& [from, to] : doors) {
    if (!Scenes::Exists("Level" + to.first) || to.second == "none") continue;
    // If door one of room 3 leads to door two of room 4, the entry for {4, two} must be {3, one}.
    // End() is a pair of empty strings, which equals no key here, so a missing door fails the
    // check instead of making at() throw.
    EXPECT_EQ(doors.contains(to) ? doors.at(to) : End(), from)
        << "the way back from door " << to.second << " of room " << to.first;
  }
}

}  // namespace
}  // namespace game
