/*
 * Builds interface widgets from YAML text and checks their measured sizes, places, drawn pixels
 * and reactions to input. The root is 1920 by 1080 with its origin in the middle, so its edges lie
 * at 960 and 540. Layout tests compare places through ExpectAt, while the others send clicks,
 * keys, text or the wheel and read the widget's state. Where a movement takes time, frames are run
 * before the result is read.
 */
#include "engine/platform/window.h"
#include "engine/render/drawing.h"
#include "engine/ui/form.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class WidgetsTest : public UiTest {
 protected:
  // Places are relative to the parent and may be off by up to 0.6.
  static void ExpectAt(const std::string& path, Vec2 place) {
    const Vec2 found = At("Ui/" + path)->LocalPosition().xy();
    EXPECT_LT(Distance(found, place), 0.6f) << path << " is at " << found.x << ", " << found.y;
  }
};

TEST_F(WidgetsTest, ALabelIsMeasuredAsSoonAsItsTextIsSet) {
  Show("[{ name: L, Label: { fontSize: 40 } }]");
  Label& label = *At("Ui/L")->Get<Label>();
  label.text = "door";
  const float word = label.Size().x;
  label.text = "[FF3000]door[-]";
  EXPECT_GT(word, 40);
  // Colour tags take no room, and the size is right at once, with no frame run in between.
  EXPECT_EQ(label.Size().x, word);

  label.size.x = 170;
  label.text = "三十一扇门三十一扇门";
  // At 40 a character four fit into 170, so ten need three lines.
  EXPECT_EQ(label.LineCount(), 3);
  label.size.y = 70;
  EXPECT_LE(label.TextSize().y, 70);
  EXPECT_LE(label.TextSize().x, 170);
}

TEST_F(WidgetsTest, DepthAlphaAndClipDecideWhatShows) {
  Drawing::Start();
  Show(R"([
    { name: Front, ColorBox: { size: 100, color: "#ff0000", depth: 1 } },
    { name: Back, ColorBox: { size: 200, color: "#0000ff" } },
    { name: Clip, at: [400, 0], Widget: { size: 100, clip: true, alpha: 0.5 }, children: [
      { name: Inner, Panel: { order: 1 }, ColorBox: { size: 300, color: "#00ff00" } } ] } ])");
  const Image screen = Drawing::Capture();
  // The screen's middle is at (960, 540). 80 to the right is past Front's 50 but within Back's
  // 100. Clip's middle shows green at half strength, 128; 80 beyond it Inner is cut off, though it
  // has a Panel of its own.
  EXPECT_EQ(screen.At(960, 540).r, 255);
  EXPECT_EQ(screen.At(1040, 540).b, 255);
  EXPECT_NEAR(screen.At(1360, 540).g, 128, 2);
  EXPECT_EQ(screen.At(1440, 540).g, 0);
}

TEST_F(WidgetsTest, AnchorsFollowTheRootAndLeaveAMovedObjectAlone) {
  Show(R"([
    { name: Corner, Anchor: { pin: TopRight, offset: [-40, -20] } },
    { name: Bar, Widget: { size: 80, pivot: Left }, Anchor: { max: [1, 0], left: 100, right: -20 },
      children: [{ name: End, Anchor: { pin: Right } }] } ])");
  // The corner (960, 540) plus the offset. Bar runs from -960 + 100 = -860 to 960 - 20 = 940,
  // which puts End at its width, 1800.
  ExpectAt("Corner", {920, 520});
  ExpectAt("Bar", {-860, -540});
  ExpectAt("Bar/End", {1800, 0});

  At("Ui/Corner")->SetLocalPosition({});
  Frames(2);
  // A place set by hand stays until the root changes size. At height 2160 the corner is (1920,
  // 1080), and the anchor takes hold again.
  ExpectAt("Corner", {});
  At("Ui")->Get<UiRoot>()->SetHeight(2160);
  Frames(1);
  ExpectAt("Corner", {1880, 1060});
}

TEST_F(WidgetsTest, GridsAndTablesLayOutTheirActiveChildren) {
  Show(R"([
    { name: G, Grid: { cellSize: [100, 50], perLine: 2, vertical: true, sortByName: true },
      children: [{ name: c }, { name: b }, { name: aa, active: false }, { name: a }] },
    { name: T, Table: { gap: 10, pivot: Center }, children: [
      { name: wide, Widget: { size: [200, 40], pivot: Left } }, { name: slim, Widget: { size: 90 } } ] } ])");
  // Sorted by name and without the inactive aa: a and b fill the first column, and c begins the
  // next.
  ExpectAt("G/a", {0, 0});
  ExpectAt("G/b", {0, -50});
  ExpectAt("G/c", {100, 0});
  // 200 + 10 + 90 = 300, centred from -150 to 150. Wide is placed by its left edge, slim by its
  // middle, (60 + 150) / 2.
  ExpectAt("T/wide", {-150, 0});
  ExpectAt("T/slim", {105, 0});
}

TEST_F(WidgetsTest, AScrollViewFollowsDragWheelAndBarWithinItsLimits) {
  Show(R"([
    { name: V, Widget: { size: 200 }, ScrollView: { content: C, bar: Bar }, children: [
      { name: C, Widget: { size: [200, 600] }, BoxCollider: {}, children: [{ name: Row }] } ] },
    { name: Bar, at: [300, 0], Widget: { size: [40, 200] }, BoxCollider: {},
      Slider: { direction: TopToBottom } } ])");
  ScrollView& view = *At("Ui/V")->Get<ScrollView>();
  Slider& bar = *At("Ui/Bar")->Get<Slider>();
  // Content of 600 in a view of 200 can move between -200, its top, and 200.
  ExpectAt("V/C", {0, -200});
  Drag({0, -50}, {0, 50});
  // 100 of the 400 it can travel.
  EXPECT_NEAR(bar.Value(), 0.25f, 0.01f);
  Click({300, -50});
  // The click is 150 down a bar of 200, so 0.75: -200 + 300 = 100.
  ExpectAt("V/C", {0, 100});
  MoveTo({});
  Send(WheelEvent{-20});
  Frames(60);
  ExpectAt("V/C", {0, 200});
  view.CenterOn(At("Ui/V/C/Row"));
  Frames(60);
  ExpectAt("V/C", {0, 0});

  EXPECT_EQ(bar.Alpha(), 1);
  At("Ui/V/C")->Get<Widget>()->size.y = 100;
  view.Refresh();
  // Content smaller than the view rests against its top, 100 - 50 = 50, and the bar is hidden as
  // there is nothing to scroll.
  ExpectAt("V/C", {0, 50});
  EXPECT_EQ(bar.Alpha(), 0);
}

TEST_F(WidgetsTest, OneToggleOfAGroupIsOn) {
  Show(R"([
    { name: A, at: [-99, 0], Widget: { size: 99 }, BoxCollider: {}, Toggle: { group: 1, on: true } },
    { name: B, at: [99, 0], Widget: { size: 99 }, BoxCollider: {}, Toggle: { group: 1 } } ])");
  std::vector<std::string> changes;
  for (const Ref<Toggle>& toggle : At("Ui")->GetAllInChildren<Toggle>()) {
    toggle->onChange.Add([&changes] {
      changes.push_back(Toggle::Current()->Owner().Name() +
                        (Toggle::Current()->IsOn() ? "+" : "-"));
    });
  }
  Click({99, 0});
  Click({99, 0});
  // The old toggle goes off before the new one comes on, and the second click on B changes
  // nothing.
  EXPECT_THAT(changes, testing::ElementsAre("A-", "B+"));
}

TEST_F(WidgetsTest, AnInputFieldEditsWholeCharactersAndLeavesKeysToTheInputMethod) {
  Show(
      R"([{ name: F, Widget: { size: [400, 60] }, BoxCollider: {}, InputField: { label: L, limit: 4 },
             children: [{ name: L, Label: { pivot: Left } }] }])");
  const InputField& field = *At("Ui/F")->Get<InputField>();
  // Sent before the field has the focus, so it must not turn up in the text.
  Send(TextEvent{"lost"});
  Click({});
  EXPECT_TRUE(Window::Current().IsTextInputOn());
  Send(TextEvent{"a皮"});
  Send(CompositionEvent{"mu"});
  // While a composition is open the key belongs to the input method, so "mu" stays in the label.
  Hit(Key::Backspace);
  EXPECT_EQ(At("Ui/F/L")->Get<Label>()->text, "a皮mu");
  Send(TextEvent{"姆"});
  Hit(Key::Left);
  Hit(Key::Backspace);
  // Left steps back over 姆, and Backspace then removes 皮 whole, not one of its bytes.
  EXPECT_EQ(field.Text(), "a姆");
  Send(TextEvent{"一二三"});
  // Two characters are there and the limit is four, so only the first two of the three go in at
  // the caret.
  EXPECT_EQ(field.Text(), "a一二姆");
  Click({500, 0});
  EXPECT_FALSE(Window::Current().IsTextInputOn());
}

TEST_F(WidgetsTest, ADropdownClosesOnAChoiceOrAClickElsewhere) {
  Content::MountText("Row.yaml", "{ Label: { size: [200, 50] }, BoxCollider: {}, Button: {} }");
  Show(R"([{ name: D, Label: { size: [200, 50] }, BoxCollider: {},
             Dropdown: { options: [x, y], label: self, list: L, item: /Row },
             children: [{ name: L, at: [0, -50], Grid: { cellSize: 50, vertical: true } }] }])");
  Click({});
  Click({0, -100});
  EXPECT_EQ(At("Ui/D")->Get<Label>()->text, "y");
  Click({});
  Click({500, 0});
  // The first row would be here if the list were still open; the value must stay at the second.
  Click({0, -50});
  EXPECT_EQ(At("Ui/D")->Get<Dropdown>()->Value(), 1);
}

}  // namespace
}  // namespace engine
