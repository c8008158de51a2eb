/*
 * Loads small scenes from YAML text and checks contact events, pushing, queries and the navigation
 * map built from colliders. Listener components write what they are told into one shared list, and
 * AfterMoving teleports the ball, steps a few frames and hands back what was heard. Names in the
 * results come from the scene text, so the expected strings read as sentences.
 */
#include "engine/physics/body.h"

#include "engine/navigation/navigation_map.h"
#include "engine/navigation/types.h"
#include "engine/physics/physics.h"
#include "engine/physics/types.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Kept per run, so events of one test cannot show up in another.
PerRun<std::vector<std::string>> heard;

class Listener : public Component, public ContactHandler {
  void Note(const char* what, const Collider& other) {
    heard().push_back(Owner().Name() + what + other.Owner().Name());
  }
  void OnTriggerEnter(Collider& other) override { Note(" meets ", other); }
  void OnTriggerExit(Collider& other) override { Note(" loses ", other); }
  void OnCollisionEnter(Collider& other) override { Note(" bumps ", other); }
  void OnCollisionExit(Collider& other) override { Note(" frees ", other); }
};

class PhysicsScene : public SceneTest {
 protected:
  PhysicsScene() {
    // The types must be known before Load, because the scene text refers to them by name.
    RegisterPhysics(types);
    RegisterNavigation(types);
    types.Add<Listener>();
  }
  std::vector<std::string> AfterMoving(Vec2 to) {
    // Sets the position directly, so the ball jumps with nothing in between unless its body is
    // continuous.
    At("Ball")->SetPosition(to);
    Step(3);
    // Returns the events and empties the list, so each call reports only its own move.
    return std::exchange(heard(), {});
  }
  static std::vector<std::string> Names(const Physics::Hits& hits) {
    std::vector<std::string> names;
    for (const Ref<Collider>& hit : hits) names.push_back(hit->Owner().Name());
    return names;
  }
};

TEST_F(PhysicsScene, TriggersFollowTeleportsAndSwitchingSendsNoExit) {
  Load(R"(
- { name: Ball, Body: {}, CircleCollider: { radius: 0.1 }, Listener: {} }
- { name: Mat, at: [5, 0], BoxCollider: { size: 1 }, Listener: {} }
- { name: Wire, at: [2, 0], BoxCollider: { size: [0.05, 4] } })");
  EXPECT_THAT(AfterMoving({5, 0}), ElementsAre("Ball meets Mat", "Mat meets Ball"));
  // The mat reaches from 4.5 to 5.5, so the ball is still on it and no second event is due.
  EXPECT_THAT(AfterMoving({5.2f, 0}), IsEmpty());

  // Switching off sends no exit but forgets the contact, so the next move reports a fresh meeting
  // without a loss before it.
  At("Mat")->SetActive(false);
  At("Mat")->SetActive(true);
  EXPECT_THAT(AfterMoving({5, 0}), ElementsAre("Ball meets Mat", "Mat meets Ball"));
  EXPECT_THAT(AfterMoving({4, 0}), ElementsAre("Ball loses Mat", "Mat loses Ball"));

  // From 4 to 0 neither end touches the wire at 2; only a continuous body notices it on the way.
  // The first move to 5 jumped the same wire unreported.
  At("Ball")->Get<Body>()->continuous = true;
  EXPECT_THAT(AfterMoving({0, 0}), ElementsAre("Ball meets Wire", "Ball loses Wire"));
}

TEST_F(PhysicsScene, TwoBodiesHearEachOtherOnceAndADestroyedOneIsForgotten) {
  Load(R"(
- { name: Ball, Body: {}, CircleCollider: {}, Listener: {} }
- { name: Twin, at: [3, 0], Body: {}, CircleCollider: {}, Listener: {} })");
  // Both objects have a body, yet the pair is reported once to each side, not once per body.
  EXPECT_THAT(AfterMoving({3, 0}), ElementsAre("Ball meets Twin", "Twin meets Ball"));
  Destroy(At("Twin"));
  // The destroyed partner brings no exit event, although the ball was touching it.
  EXPECT_THAT(AfterMoving({3, 0}), IsEmpty());
}

TEST_F(PhysicsScene, SolidsPushOutAFenceHoldsInAndANarrowGapStops) {
  Load(R"(
- { name: Ball, Body: {}, CircleCollider: { radius: 0.25, isTrigger: false }, Listener: {} }
- { name: Fence, BoxCollider: { size: [10, 4], isTrigger: false, keepsInside: true } }
- { name: Crate, at: [2, 0.7], BoxCollider: { size: 2, isTrigger: false } })");
  EXPECT_THAT(AfterMoving({0.9f, 0}), ElementsAre("Ball bumps Crate"));
  // The crate's left side is at 1, so a ball of radius 0.25 comes to rest at 0.75.
  EXPECT_NEAR(At("Ball")->Position().x, 0.75f, 1e-3f);
  EXPECT_THAT(AfterMoving({0, 9}), ElementsAre("Ball frees Crate", "Ball bumps Fence"));
  // The fence works inwards: its top is at 2, which holds the centre at 1.75.
  EXPECT_NEAR(At("Ball")->Position().y, 1.75f, 1e-3f);
  // Pushes the ball towards the gap between the crate's top at 1.7 and the fence at 2, which is
  // too low for its width of 0.5. Sixty moves of 0.08 add up to 4.8, far enough to end beyond the
  // crate if it slipped through.
  for (int i = 0; i < 60; ++i) AfterMoving(At("Ball")->Position().xy() + Vec2{0.08f, 0});
  EXPECT_LT(At("Ball")->Position().x, 1);
}

TEST_F(PhysicsScene, QueriesRespectTransformsMasksAndOrder) {
  Load(R"(
- { name: Far, at: [4, 0], scale: [-2, 1], PolygonCollider: { points: [[0, -1], [1, 0], [0, 1]] } }
- { name: Near, at: [3, 0, -1], CircleCollider: {} }
- { name: Widget, angle: 90, BoxCollider: { size: [1, 8] } }
- { name: Off, BoxCollider: { size: 20, enabled: false } })");
  At("Widget")->SetLayer({1});
  // Covers layer 0 only, which leaves out Widget after its move to layer 1.
  const LayerMask world = LayerMask::Of({0});
  // Widget covers this point only because of its turn, which lays its long side along x. Off is
  // larger still, but its collider is disabled.
  EXPECT_THAT(Names(Physics::AtPoint({3, 0})), ElementsAre("Near", "Far", "Widget"));
  // The negative scale mirrors Far, so its tip points left and lies at x 2 instead of 6.
  EXPECT_THAT(Names(Physics::InArea({{2.1f, -1}, {2.3f, 1}}, world)), ElementsAre("Far"));
  EXPECT_THAT(Names(Physics::InCircle({0, 1}, 0.6f)), ElementsAre("Widget"));
  // Hits come in the order the line meets them: it starts inside Widget, reaches Far at 2 and then
  // Near.
  EXPECT_THAT(Names(Physics::Linecast({0, 0}, {9, 0})), ElementsAre("Widget", "Far", "Near"));
  // The direction gives no distance: the ray ends after 1 unit, at 3.9, and meets Far at 4 but not
  // Near.
  EXPECT_THAT(Names(Physics::Raycast({4.9f, 0}, {-3, 0}, 1, world)), ElementsAre("Far"));
}

TEST_F(PhysicsScene, TheMapFollowsItsObstacles) {
  Load(R"(
- { name: Crate, BoxCollider: { size: 2 }, NavigationObstacle: { extraOffset: 0.5 } }
- { name: Floor, BoxCollider: { size: 10 }, NavigationMap: {} })");
  // Asks for the current area on each call, so the answers follow later changes to the obstacles.
  const auto walkable = [](float x) { return NavigationMap::Current()->Area().Contains({x, 0}); };
  // The crate's half size 1 plus the extra 0.5 blocks everything up to 1.5.
  EXPECT_FALSE(walkable(1.4f));
  At("Crate")->SetPosition({-3, 0, 0});
  Step();
  EXPECT_TRUE(walkable(1.4f));
  EXPECT_FALSE(walkable(-3));
  At("Crate")->SetActive(false);
  // No frame passes after the switch, so the change must count at once.
  EXPECT_TRUE(walkable(-3));
}

TEST_F(PhysicsScene, ABrokenPolygonIsAContentErrorAndTouchesNothing) {
  Load(
      "\n- { name: Bow, NavigationMap: {}, PolygonCollider: { points: [[0,0],[2,2],[3,0],[0,1]] } "
      "}");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("scene.yaml:2: 多边形自相交")));
  // The object still loads, but its rejected outline matches no query and opens no walkable
  // ground.
  EXPECT_THAT(Physics::InCircle({}, 9), IsEmpty());
  EXPECT_FALSE(NavigationMap::Current()->Area().Contains({1, 0.5f}));
}

}  // namespace
}  // namespace engine
