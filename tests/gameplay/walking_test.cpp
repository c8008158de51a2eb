/*
 * Drives the main character through small rooms built from YAML snippets and checks where he ends
 * up, what he plays and which callbacks run. Taps go through the walking calls with an arrival
 * callback, and the stick goes through an axis that stays set until it is changed, so simulated
 * time has to pass between an input and its check. Steps within a test build on each other, since
 * a walk starts where the previous one ended. The last tests cover the anchors of a tap fix and a
 * camera that follows a target.
 */
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/role_nav_agent.h"
#include "gameplay/level/camera_follow.h"
#include "gameplay/level/touch_point_fix.h"
#include "input_ui/navigation.h"
#include "shell/base/base_scene_object.h"
#include "support/room_test.h"

namespace game {
namespace {

class WalkingTest : public RoomTest {
 protected:
  // Gives an empty string when no animation is playing, so a comparison then fails instead of
  // reading an empty optional.
  static std::string Playing() { return Pim().skAnim->CurrentAnimation().value_or(""); }
  // Walks and gives the seconds until arrival, or -1.
  float SecondsTo(Vec2 goal) {
    // The count is cleared before the walk starts, because arrival may be reported from within the
    // call itself. The loop checks before it waits, so such a walk gives 0, while one that has not
    // arrived after 150 waits of 0.1 s gives -1.
    arrivals = 0;
    Pim().WalkToPosition(goal, {this, [this] { ++arrivals; }});
    for (int tenths = 0; tenths < 150; ++tenths) {
      if (arrivals > 0) return static_cast<float>(tenths) / 10;
      Wait(0.1f);
    }
    return -1;
  }
  // The axis goes back to zero at the end, or he would keep walking through the checks that
  // follow.
  void Stick(float h, float v, float seconds) {
    Zub::MoveAxis(h, v);
    Wait(seconds);
    Zub::MoveAxis(0, 0);
  }

  int arrivals = 0;
};

constexpr const char* kCrate =
    "{ name: Crate, at: [3, -4], use: Templates/Obstacle, with: { size: [2, 1] } }";
// Inactive at first, so that a path can be planned across the place where it later appears.
constexpr const char* kWall =
    "{ name: Wall, at: [3, -4], active: false, use: Templates/Obstacle, with: { size: [1, 9] } }";

TEST_F(WalkingTest, EveryTapEndsNearItsGoalWithoutDawdling) {
  EnterRoomWith(kCrate);
  // Each pair is a tapped point and the point where he should end. They differ where the tap lies
  // off the floor or in the crate.
  const std::pair<Vec2, Vec2> taps[] = {{{6, -4}, {6, -4}},         // Round the crate.
                                        {{0, 3}, {0, -3}},          // On the wall.
                                        {{-7, 3}, {-7, -3}},        // Along the floor's edge.
                                        {{2.2f, -4}, {1.9f, -4}},   // Into the crate.
                                        {{20, -9}, {8.3f, -4.9f}},  // Past a corner.
                                        {{-8, -3.1f}, {-8, -3.1f}}};
  for (const auto& [tap, end] : taps) {
    // Allows the time of a straight walk at 3.5 units a second plus 1.5 s for detours. From about
    // (6, -4) to (0, -3) is 6.08 units, or 1.74 s, so that walk must take less than 3.24 s. The
    // lower bound of 0 also rejects the -1 of a walk that did not arrive.
    const float straight = Distance(Feet(), end) / 3.5f;
    EXPECT_THAT(SecondsTo(tap), testing::AllOf(testing::Gt(0), testing::Lt(straight + 1.5f)))
        << tap.x;
    EXPECT_LT(Distance(Feet(), end), 0.32f) << tap.x;
    EXPECT_FALSE(Pim().IsWalking());
  }
  EXPECT_EQ(Pim().FaceDir(), -1);
  // The last tap led left, so he faces -1. A goal 0.3 to his right counts as reached at once, and
  // must not turn him round either.
  EXPECT_EQ(SecondsTo(Feet() + Vec2{0.3f, 0}), 0);
  EXPECT_EQ(Pim().FaceDir(), -1);
}

TEST_F(WalkingTest, TheDistanceLeftFollowsTheBendsOfThePath) {
  EnterRoomWith(kCrate);
  auto& agent = *Pim().Get<RoleNavAgent>();
  ASSERT_TRUE(agent.SetDestination({6, -4}));
  EXPECT_EQ(agent.EndPoint(), Vec2(6, -4));
  // The crate lies on the straight line to the goal, so the path has to be longer than that line.
  EXPECT_GT(agent.RemainingDistance(), Distance(agent.Position(), {6, -4}) + 0.1f);

  const Vec2 at = agent.Position();
  // The legs are 3 and 4 long, which makes 7 along the path, where the straight distance would be
  // 5.
  agent.SetPath({at, at + Vec2{3, 0}, at + Vec2{3, 4}});
  EXPECT_FLOAT_EQ(agent.RemainingDistance(), 7);
  EXPECT_EQ(agent.EndPoint(), at + Vec2(3, 4));
  agent.Stop();
  EXPECT_EQ(agent.RemainingDistance(), 0);
  EXPECT_EQ(agent.EndPoint(), agent.Position());
}

TEST_F(WalkingTest, AWayThatClosesEndsInARefusalAndNeverInArrival) {
  EnterRoomWith(kWall);
  std::vector<bool> reports;
  Pim().Get<RoleNavAgent>()->SetDestination({7, -4}, [&](bool got) { reports.push_back(got); });
  Wait(0.3f);
  // The wall appears while he is under way. The callback must then run exactly once, with false.
  Named<NavObstacle>("Wall").Owner().SetActive(true);
  Wait(0.3f);
  EXPECT_THAT(reports, testing::ElementsAre(false));

  // With the wall now standing, a new request is turned down from the start: he plays the refusal,
  // and control is withheld until it is over.
  Zub::MoveTo({7, -4, 0});
  EXPECT_EQ(Playing(), "refuse");
  EXPECT_FALSE(Zub::ControlEnable());
  Wait(1.7f);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_TRUE(Zub::ControlEnable());
}

TEST_F(WalkingTest, OnlyTheLastWalkReportsAndTheStickCallsItOff) {
  EnterRoomWith("");
  // Counts reports from walks that were replaced or called off. The first is replaced by the walk
  // inside SecondsTo, the second is interrupted by the stick, and the extra second of waiting
  // gives a late report time to show up.
  int stale = 0;
  Pim().WalkToPosition({5, -4, 0}, [&] { ++stale; });
  Wait(0.3f);
  EXPECT_GT(SecondsTo({-2, -4}), 0);
  Pim().WalkToPosition({-1, -4, 0}, [&] { ++stale; });
  Stick(1, 0, 1);
  Wait(1);
  EXPECT_EQ(stale, 0);

  // With the extra property, he still plays the walk two seconds later and faces the direction
  // that was passed.
  Pim().WalkToPosition({0, -4, 0}, false, {}, WalkExtraProperty{ZubDirection::right, false});
  Wait(2);
  EXPECT_EQ(Playing(), "walk");
  EXPECT_EQ(Pim().FaceDir(), 1);
}

TEST_F(WalkingTest, TheStickHasADeadZoneAndStopsAtObstaclesAndWalls) {
  EnterRoomWith(kCrate);
  // The -0.29 across falls in the dead zone, so x and the facing stay as they were, while the -0.5
  // down does move him.
  Stick(-0.29f, -0.5f, 0.2f);
  EXPECT_EQ(Feet().x, 0);
  EXPECT_NEAR(Feet().y, -4.2f, 0.021f);
  EXPECT_EQ(Pim().FaceDir(), 1);
  Stick(1, 0, 2);
  // The same x at which a tap into this crate ends.
  EXPECT_NEAR(Feet().x, 1.9f, 0.02f);
  Stick(-1, 1, 4);
  EXPECT_LT(Distance(Feet(), {-8.3f, -3}), 0.05f);
  EXPECT_NEAR(Pim().Owner().LocalScale().x, -0.85f, 0.01f);
  // Against the wall he stands just off the map; a tap must still get him away.
  EXPECT_GT(SecondsTo({0, -4}), 0);
}

TEST_F(WalkingTest, HeStopsWhenAPopupTakesTheStickAway) {
  EnterRoomWith("{ name: Popup, BaseTriggerArea: { focusType: miniGame } }");
  // Set directly, not through Stick, because the axis has to stay pushed while the popup takes the
  // focus.
  Zub::MoveAxis(1, 0);
  Wait(0.2f);
  Named<BaseSceneObject>("Popup").EnterFocus();
  Wait(0.05f);
  const Vec2 stopped = Feet();
  Named<BaseSceneObject>("Popup").ExitFocus();
  // Giving the focus back must not revive the old push, although the test has not set the axis
  // back to zero.
  Wait(0.5f);
  EXPECT_EQ(Feet(), stopped);
  EXPECT_EQ(Playing(), "idle");
}

TEST_F(WalkingTest, HePassesBehindThingsAndKnowsWhatHeStandsOn) {
  EnterRoomWith(R"({ name: Stool, at: [0, -3.5], Sprite: {}, DepthChild: {} },
      { name: Rug, at: [0, -4], use: Templates/Floor, with: { size: [2, 0.4] } },
      { name: Soil, use: Templates/Floor, with: { surface: Dirt, size: [2, 9] } })");
  const Sprite& stool = Named<Sprite>("Stool");
  EXPECT_GT(Pim().SortingOrder(), stool.order);
  EXPECT_TRUE(Pim().IsInArea(AreaType::Carpet));
  // Moves him up past the stool and off the rug, but not off the soil. He is then sorted behind
  // the stool, and the carpet no longer counts while the dirt still does.
  Stick(0, 1, 0.5f);
  EXPECT_LT(Pim().SortingOrder(), stool.order);
  EXPECT_FALSE(Pim().IsInArea(AreaType::Carpet));
  EXPECT_TRUE(Pim().IsInArea(AreaType::Dirt));
}

TEST_F(WalkingTest, StandingStillHeFidgetsAndSettlesAgain) {
  EnterRoomWith("");
  std::vector<std::string> played;
  // Added once he is already idling, so the list begins with the fidget. The pattern must match
  // the whole name and needs something after "idle", so plain idle cannot pass as a fidget.
  Pim().skAnim->onStart.Add([&](const TrackEntry& entry) { played.push_back(entry.name); });
  Wait(13);
  EXPECT_THAT(played, testing::ElementsAre(testing::MatchesRegex("idle.+"), "idle"));
}

TEST_F(WalkingTest, ATapFixPicksItsNearestAnchorAndTheFirstOfEquals) {
  EnterRoomWith(R"({ name: Cupboard, TouchPointFix: { anchorParent: self },
      children: [{ name: A }, { name: B, at: [4, 0, 9] }] })");
  const TouchPointFix& fix = Named<TouchPointFix>("Cupboard");
  // Both anchors are equally far in x and y, so the first child wins. At x 2.1 the squares are
  // 5.41 for A and 4.61 for B, so B wins: its z of 9 is left out of the comparison but kept in the
  // result.
  EXPECT_EQ(fix.GetNearestPos({2, 1, 0}), Vec3(0, 0, 0));
  EXPECT_EQ(fix.GetNearestPos({2.1f, 1, 0}), Vec3(4, 0, 9));
}

TEST_F(WalkingTest, ACameraTrailsToItsDeadZoneAndKeepsToItsWalkZone) {
  EnterRoomWith(R"({ name: Eye, Camera: { mask: none }, CameraFollow: { target: Kite } },
      { name: Kite, at: [10, 1] }, { name: Hall, at: [-20, 0], BoxCollider: { size: [4, 30] } })");
  CameraFollow& follow = Named<CameraFollow>("Eye");
  Wait(3);
  // The camera stops 2 short of the target in x, and a target 1 higher does not move it in y.
  EXPECT_LT(Distance(follow.Owner().Position(), {8, 0, -10}), 1e-3f);
  follow.UpdateWalkZone(&Named<Collider>("Hall"), false);
  Wait(0.1f);
  // The hall spans x -22 to -18. The camera ends 9.6 right of its left edge, at -12.4, so in a
  // zone this narrow the left edge decides.
  EXPECT_FLOAT_EQ(follow.Owner().Position().x, -22 + 9.6f);
  follow.Release(true);
  Wait(0.1f);
  EXPECT_EQ(follow.Owner().Position(), Vec3());
}

}  // namespace
}  // namespace game
