/*
 * Plays mouse, finger and key input against small interface and world scenes, then checks what was
 * picked or which events the objects heard. Show takes the interface's objects and, if given, the
 * world's; they are found under "Ui" and "World". Points are counted from the middle of the
 * screen, where 100 of them make one world unit. Heard returns the events since its last call, so
 * a test calls it to start afresh.
 */
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/picking.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PointerTest = UiTest;

constexpr const char* kTwoBoxes = R"([
  { name: A, at: [-200, 0], Widget: { size: 200 }, BoxCollider: {}, Spy: {} },
  { name: B, at: [200, 0], Widget: { size: 200 }, BoxCollider: {}, Spy: {} } ])";

TEST_F(PointerTest, PicksWhatIsDrawnOnTop) {
  Show(R"([
    { name: Deep, at: [-800, 0], Widget: { size: 100, depth: 1 }, BoxCollider: {} },
    { name: Early, at: [-750, 0], Widget: { size: [300, 100] }, BoxCollider: {} },
    { name: Late, at: [-620, 0], Widget: { size: 100 }, BoxCollider: {} },
    { name: Clip, at: [0, 400], Widget: { size: 100, clip: true },
      children: [{ name: Long, Widget: { size: [600, 50] }, BoxCollider: {} }] } ])",
       R"([
    { name: Door, at: [0, -3], BoxCollider: { size: 1 }, Spy: {} },
    { name: Floor, BoxCollider: { size: 40 }, Spy: {} },
    { name: Zone, at: [0, -3], Sprite: { size: 3, order: 50 }, BoxCollider: {} },
    { name: Popup, at: [4, 0], BoxCollider: { size: 3 }, PointerBlocker: {}, children: [
      { name: Spot, at: [1, 1], BoxCollider: { size: 0.5 }, Spy: {} },
      { name: Board, Sprite: { size: 3, order: 9 } } ] },
    { name: Lamp, at: [5, 0], Sprite: { size: 2.5, order: 2 }, BoxCollider: {}, Spy: {} } ])");
  // Deep wins by depth over Early, and Late over Early by coming later. Long sticks out of its
  // clip, so at 200 the pick falls through to the world's Floor. At 500 the Popup wins because its
  // Board, order 9, is drawn over Lamp, order 2; at 600 only Lamp is left above the Floor.
  const std::pair<Vec2, const char*> cases[] = {
      {{-800, 0}, "Deep"}, {{-700, 0}, "Early"},  {{-620, 0}, "Late"},
      {{0, 400}, "Long"},  {{200, 400}, "Floor"}, {{0, -300}, "Door"},
      {{500, 0}, "Popup"}, {{600, 0}, "Lamp"},    {{500, 100}, "Spot"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(Picking::At(OnScreen(point))->Name(), name);
  // Zone is drawn on top but has neither a Spy nor a blocker: it counts as the surface, while the
  // pick above goes to Door.
  EXPECT_EQ(Picking::SurfaceAt(OnScreen({0, -300}))->Name(), "Zone");
}

TEST_F(PointerTest, AimsAtThePartThatShows) {
  Show(R"([
    { name: Half, Widget: { size: 200 }, BoxCollider: {} },
    { name: Hidden, at: [-50, 0], Widget: { size: 50 }, BoxCollider: {} },
    { name: Cover, at: [-60, 0], Widget: { size: [200, 300] }, BoxCollider: {} },
    { name: Away, at: [2000, 0], Widget: { size: 50 }, BoxCollider: {} } ])",
       "[{ name: Under }, { name: Free, at: [5, 0] }]");
  // Cover spans -160 to 40 and hides Half's middle, so the aim has to land in the strip from 40 to
  // 100.
  EXPECT_EQ(Picking::At(Picking::AimAt(*At("Ui/Half")).value()), At("Ui/Half"));
  EXPECT_TRUE(Picking::AimAt(*At("World/Free")));
  // Hidden lies wholly under Cover, Away is beyond the screen's edge at 960, and Under is a world
  // object behind the interface.
  for (const char* path : {"Ui/Hidden", "Ui/Away", "World/Under"}) {
    EXPECT_FALSE(Picking::AimAt(*At(path))) << path;
  }
}

TEST_F(PointerTest, ADragStaysWithThePressedObjectAndIsNoClick) {
  Show(kTwoBoxes);
  MoveTo({-200, 0});
  Mouse(true);
  // Three points are too few for a drag, so the release still clicks.
  MoveTo({-197, 0});
  Mouse(false);
  EXPECT_THAT(Heard(), ElementsAre("A:in", "A:press", "A:release", "A:click"));

  Mouse(true);
  // The pressed object keeps the drag even when it can no longer be picked. B hears the drop, and
  // the hover moves over last.
  At("Ui/A")->Get<Collider>()->SetEnabled(false);
  MoveTo({200, 0});
  Mouse(false);
  Frames(1);
  EXPECT_THAT(Heard(), ElementsAre("A:press", "A:dragStart", "A:drag", "A:dragEnd", "A:release",
                                   "B:drop A", "A:out", "B:in"));
}

TEST_F(PointerTest, AStillMouseDoesNotTakeTheHoverBack) {
  Show(kTwoBoxes);
  MoveTo({-200, 0});
  EventCamera::SetHovered(At("Ui/B"));
  Frames(5);
  EXPECT_THAT(Heard(), ElementsAre("A:in", "A:out", "B:in"));
  // One point of real movement is enough to give the hover back to the mouse.
  MoveTo({-201, 0});
  EXPECT_THAT(Heard(), ElementsAre("B:out", "A:in"));
}

TEST_F(PointerTest, AFingerClicksOnceAndTheSchemeFollowsTheDevice) {
  Show(kTwoBoxes);
  Finger(TouchPhase::Began, {200, 0});
  Finger(TouchPhase::Ended, {200, 0});
  EXPECT_THAT(Heard(), ElementsAre("B:press", "B:release", "B:click"));
  EXPECT_EQ(EventCamera::Scheme(), ControlScheme::Touch);

  MoveTo({200, 0});
  EXPECT_EQ(EventCamera::Scheme(), ControlScheme::Mouse);
  // Drops the notes of the mouse's arrival, so that what follows shows only what the key caused.
  Heard();
  Hit(Key::Return);
  EXPECT_EQ(EventCamera::Scheme(), ControlScheme::Controller);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, SwitchingInputOffLetsGoWithoutAClick) {
  Show(kTwoBoxes);
  Finger(TouchPhase::Began, {200, 0});
  // Switched off between press and release: B is let go without a click, and the later mouse click
  // is not heard at all.
  EventCamera::Main()->useTouch = EventCamera::Main()->useMouse = false;
  Finger(TouchPhase::Ended, {200, 0});
  Click({-200, 0});
  EXPECT_THAT(Heard(), ElementsAre("B:press", "B:release"));
}

TEST_F(PointerTest, AButtonAnswersOnlyTheLeftButtonAndOnlyWhileAllowed) {
  Show(
      "[{ name: Group, WidgetGroup: {}, children: [{ name: B, Widget: { size: 99 }, "
      "BoxCollider: {}, Button: {} }] }]");
  int clicks = 0;
  At("Ui/Group/B")->Get<Button>()->onClick.Add([&clicks] { ++clicks; });
  Click({}, MouseButton::Right);
  Click({});
  At("Ui/Group")->Get<WidgetGroup>()->interactable = false;
  Click({});
  // Only the second click counts: the first uses the right button, the third finds the group not
  // interactable.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADraggedCloneOutlivesItsHiddenSourceUntilTheDrop) {
  Show("[{ name: Item, Widget: { size: 99 }, BoxCollider: {}, DragItem: { cloneOnDrag: true } }]");
  MoveTo({20, 0});
  Mouse(true);
  MoveTo({120, 0});
  At("Ui/Item")->SetActive(false);
  MoveTo({320, 100});
  const Ref<Object> clone = At("Ui")->Child(1);
  // The item was grabbed 20 right of its middle, and the copy keeps that distance: 320 - 20 = 300.
  EXPECT_LT(Distance(clone->LocalPosition().xy(), {300, 100}), 0.1f);
  // The copy itself is not picked, or it would cover whatever it is being dropped on.
  EXPECT_FALSE(Picking::At(OnScreen({300, 100})));
  Mouse(false);
  EXPECT_FALSE(clone);
  EXPECT_EQ(At("Ui/Item")->LocalPosition(), Vec3{});
}

TEST_F(PointerTest, KeysMoveTheHoverByLinkElseByDirection) {
  Show(R"([
    { name: A, KeyNavigation: { startsSelected: true, onLeft: C } },
    { name: C, at: [400, 0], KeyNavigation: {} },
    { name: B, at: [200, 50], KeyNavigation: {} } ])");
  // Right takes the nearer B over C, and Up finds nothing and stays. The last Left follows A's
  // link to C, though C lies to the right.
  const std::pair<Key, const char*> steps[] = {
      {Key::Right, "B"}, {Key::Up, "B"}, {Key::Left, "A"}, {Key::Left, "C"}};
  for (const auto& [key, name] : steps) {
    Hit(key);
    EXPECT_EQ(EventCamera::Hovered()->Name(), name);
  }
}

}  // namespace
}  // namespace engine
