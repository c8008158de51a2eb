/*
 * Sends mouse, finger and drag input to the game's widgets and checks looks, callbacks and
 * positions. Pointer positions are in pixels from the centre of the screen, while world objects
 * use units of 100 pixels, so a collider of size 3 reaches 150 pixels to each side. Callbacks that
 * are watched add their names to one list, which is emptied whenever it is read.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "input_ui/widgets/click_area.h"
#include "input_ui/widgets/drag_input.h"
#include "input_ui/widgets/draw_line.h"
#include "input_ui/widgets/progress_bar.h"
#include "input_ui/widgets/types.h"
#include "input_ui/widgets/zub_button.h"
#include "input_ui/widgets/zub_ui_button.h"
#include "support/ui_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Feeds the angle it was last given back to its base class, so each movement continues from the
// one before.
class Dial : public ZubDragAround {
 public:
  float CurrentAngle() const override { return shown; }
  float shown = 120;
  int turns = 0;

 protected:
  void OnDragAngleMoveHandle(float angle, int count) override {
    shown = angle;
    turns = count;
  }
};

class GameWidgetsTest : public UiTest {
 protected:
  // The scene text creates components by type name, so the types have to be registered before a
  // test shows anything.
  GameWidgetsTest() {
    RegisterGameWidgets(types);
    types.Add<Dial>();
    types.Add<DrawLine>();
  }
  void ShowWorld(const std::string& objects) { Show("[]", objects); }
  void Watch(HandlerList& list, const char* name) {
    list.Add({this, [this, name] { ran_.emplace_back(name); }});
  }
  std::vector<std::string> Ran() { return std::exchange(ran_, {}); }

 private:
  std::vector<std::string> ran_;
};

TEST_F(GameWidgetsTest, AButtonsLookFollowsEveryPointerButOnlyTheLeftButtonClicks) {
  ShowWorld(R"([{ name: B, BoxCollider: { size: 1 }, ClickArea: {},
    ZubUIAdvanceButton: { normalObject: n, hoverObject: h, pressObject: p, disableObject: d },
    children: [{ name: n }, { name: h }, { name: p }, { name: d }] }])");
  BaseZubUIButton& button = *At("World/B")->Get<BaseZubUIButton>();
  Watch(button.onClick, "click");
  Watch(At("World/B")->Get<ClickArea>()->pressHandles, "press");
  std::string looks;
  // Adds the name of each child that is active, so two looks shown at once would both appear in
  // the string.
  const auto look = [&looks] {
    for (const Ref<Object>& child : At("World/B")->Children()) {
      if (child->ActiveSelf()) looks += child->Name();
    }
  };
  MoveTo({}), look();
  Mouse(true, MouseButton::Right), look();
  Mouse(false, MouseButton::Right), look();
  Finger(TouchPhase::Began, {}), look();
  Finger(TouchPhase::Ended, {}), look();
  // The second call starts the time afresh: 0.2 s after it the button still looks pressed,
  // although 0.4 s have passed since the first, and 0.1 s later it is up.
  button.FakeDown(), Wait(0.2f);
  button.FakeDown(), Wait(0.2f), look();
  Wait(0.1f), look();
  button.SetIsEnabled(false), Click({1, 1}), look();
  EXPECT_EQ(looks, "hphpnpnd");
  // The pressed look came up three times, but just one press and one click may be reported.
  EXPECT_THAT(Ran(), ElementsAre("press", "click"));
}

TEST_F(GameWidgetsTest, AWorldButtonHearsOnlyTheLiftOfTheFingerThatPressedIt) {
  Show("[{ name: Cover, at: [100, 0], Widget: { size: 100 }, BoxCollider: {} }]",
       "[{ name: B, BoxCollider: { size: 3 }, ZubButton: {}, ZubFinger: { layerMask: Default } }]");
  ZubButton& button = *At("World/B")->Get<ZubButton>();
  std::string heard;
  button.On_DownHandle.Add([&heard] { heard += "down "; });
  button.On_UpHandle.Add([&heard] { heard += "up "; });
  button.On_ClickHandle.Add([&heard] { heard += "click "; });
  // The point is on the button but under the cover, so the button must hear nothing. In the drag
  // that follows, the finger lifts outside, which gives an up without a click.
  Click({100, 0});
  Click({});
  Drag({}, {500, 0});
  EXPECT_EQ(std::exchange(heard, ""), "down up click down up ");

  Finger(TouchPhase::Began, {});
  // Disabling drops the press. Once enabled again, the button must not take the later lift
  // elsewhere for its own.
  button.SetEnabled(false);
  Finger(TouchPhase::Ended, {500, 0});
  button.SetEnabled(true);
  Click({500, 0});
  EXPECT_EQ(heard, "down ");
}

TEST_F(GameWidgetsTest, ASteppedSliderSnapsAndReportsOnlyWholeSteps) {
  ShowWorld(R"([{ name: S, BoxCollider: { size: [4, 1] },
    ZubUISlider: { numberOfSteps: 5, currentValue: 0, thumb: T, background: Bg },
    children: [{ name: Bg, BoxCollider: { size: [4, 1] } }, { name: T, BoxCollider: { size: 0.9 } }] }])");
  ZubUISlider& slider = *At("World/S")->Get<ZubUISlider>();
  Watch(slider.onChange, "change");
  Watch(slider.onPress, "press");
  // Five steps lie 0.25 apart, and 0.125 snaps back to 0, so nothing has changed and nothing is
  // reported. The thumb stays at x -2 and covers -245 to -155 pixels.
  slider.SetValue(0.125f);
  Click({-160, 0});  // On the thumb.
  EXPECT_THAT(Ran(), ElementsAre("press"));
  // 90 pixels is (90 + 200) / 400 = 0.725 of the track, which snaps to 0.75 and puts the thumb at
  // x 1.
  Click({90, 0});
  EXPECT_THAT(Ran(), ElementsAre("change", "press"));
  EXPECT_EQ(At("World/S/T")->LocalPosition().x, 1);
  // The thumb's centre is at 100, so the drag aims it at -70. That is 0.325 and snaps to 0.25,
  // step 1; without the offset it would be step 2.
  Drag({140, 0}, {-30, 0});  // Keeps the 40 pixels by which it was grabbed.
  EXPECT_EQ(slider.CurrentStep(), 1);

  // One pan is far smaller than a step, so the pans have to add up instead of each being snapped
  // away.
  for (int frame = 0; frame < 25; ++frame) slider.OnPan({0.01f, 0}), Step();
  EXPECT_EQ(slider.CurrentStep(), 3);
  // A track without width gives nothing to divide by, so a click on it must leave the value alone.
  At("World/S/Bg")->Get<BoxCollider>()->size = {0, 1};
  Click({0, 0});
  EXPECT_EQ(slider.value(), 0.75f);
}

TEST_F(GameWidgetsTest, ADragThatIsCutShortRestoresEverythingAndFreesTheOthers) {
  ShowWorld(R"([
    { name: Plain, BoxCollider: { size: 1 }, ZubDragAndDrop: {} },
    { name: Cloning, at: [0, 2], BoxCollider: { size: 1 }, ZubDragAndDrop: { cloneOnDrag: true } },
    { name: Other, at: [0, -2], BoxCollider: { size: 1 }, ZubDragAndDrop: {} } ])");
  MoveTo({10, 0}), Mouse(true), MoveTo({210, 0});
  // Takes control away in mid-drag: the object stays where it was, later movement is ignored, and
  // its collider has to be on again.
  At("World/Plain")->Get<ZubDragInput>()->SetControlEnable(false);
  MoveTo({400, 0}), Mouse(false);
  EXPECT_NEAR(At("World/Plain")->Position().x, 2, 1e-3);
  EXPECT_TRUE(At("World/Plain")->Get<Collider>()->Enabled());

  MoveTo({0, 200}), Mouse(true), MoveTo({200, 200});
  EXPECT_EQ(At("World")->ChildCount(), 4);
  // The fourth child is the clone. Disabling its source must remove it even though the button is
  // still down.
  At("World/Cloning")->SetActive(false);
  Mouse(false);
  EXPECT_EQ(At("World")->ChildCount(), 3);

  Drag({0, -200}, {-300, -200});
  EXPECT_NEAR(At("World/Other")->Position().x, -3, 1e-3);
}

TEST_F(GameWidgetsTest, ADragAreaClampsIntoItsRectangleAboutItsOwnPosition) {
  ShowWorld("[{ name: A, at: [2, 3], ZubDragArea: { offset: [0, 1], size: [4, 2] } }]");
  const Ref<ZubDragArea> area = At("World/A")->Get<ZubDragArea>();
  float left = 0, right = 0, up = 0, down = 0;
  area->GetBound(left, right, up, down);
  // The centre is (2, 3) plus the offset, so (2, 4). Half the size to each side gives x 0 to 4 and
  // y 3 to 5.
  EXPECT_EQ(std::vector<float>({left, right, up, down}), std::vector<float>({0, 4, 5, 3}));
  Vec2 far{10, 10}, low{-5, 0}, inside{1, 4};
  area->RestricInRect(far), area->RestricInRect(low), area->RestricInRect(inside);
  EXPECT_EQ(far, Vec2(4, 5));
  EXPECT_EQ(low, Vec2(0, 3));
  EXPECT_EQ(inside, Vec2(1, 4));
}

TEST_F(GameWidgetsTest, ADialGoesOnFromItsAngleAndCountsClockwiseTurns) {
  ShowWorld("[{ name: D, CircleCollider: { radius: 2 }, Dial: {} }]");
  const auto around = [](float degrees) {
    return Affine::From({}, degrees, {1, 1}).Point({150, 0});
  };
  MoveTo(around(45)), Mouse(true);
  // 15 steps of 25 degrees make 375 clockwise. From 120 that leads to -255, which is 105 after one
  // full turn. The grab at 45 degrees must not make the dial jump there.
  for (int step = 1; step <= 15; ++step) MoveTo(around(45 - 25.f * static_cast<float>(step)));
  EXPECT_NEAR(At("World/D")->Get<Dial>()->shown, 105, 0.1);
  EXPECT_EQ(At("World/D")->Get<Dial>()->turns, 1);
}

TEST_F(GameWidgetsTest, ACircleClosesItsRingAndDrawsNothingWithoutAStep) {
  Content::MountText("Segment.yaml", "Line: {}");
  ShowWorld(
      "[{ name: C, DrawLine: { lineInstance: /Segment, parent: self }, "
      "ZubCircle: { drawLine: self } }]");
  EXPECT_EQ(At("World/C")->GetAllInChildren<Line>().size(), 63u);
  // With a step of 0 the angle would not advance round the circle. Drawing again must still clear
  // the old lines.
  At("World/C")->Get<ZubCircle>()->theta = 0;
  At("World/C")->Get<ZubCircle>()->ReDraw();
  EXPECT_TRUE(At("World/C")->GetAllInChildren<Line>().empty());
}

}  // namespace
}  // namespace game
