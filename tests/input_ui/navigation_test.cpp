/*
 * Builds small sets of navigation items from text and checks which neighbour a search finds, who
 * is told when the hover moves, and when a start item takes the hover by itself. Hover is state
 * shared through ZubNavigationControl, so the order of the calls in a test decides what each
 * listener sees.
 */
#include "input_ui/navigation.h"

#include "engine/ui/controls.h"
#include "input_ui/widgets/types.h"
#include "support/ui_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class NavigationTest : public UiTest {
 protected:
  NavigationTest() { RegisterGameWidgets(types); }

  static Ref<ZubNavigationItem> Item(const std::string& name) {
    return At("Ui/" + name)->Get<ZubNavigationItem>();
  }
  static std::string NameOf(Ref<ZubNavigationItem> item) {
    return item ? item->Owner().Name() : "-";
  }
};

TEST_F(NavigationTest, SearchesWithinItsConeGroupAndConstraint) {
  // Each piece starts with a comma, so it can be appended to the first object in the list. Doubled
  // braces come out of fmt as single ones. An empty last argument leaves the item its default
  // constraint.
  const auto item = [](const char* name, const char* at, const char* more = "constraint: None") {
    return fmt::format(", {{ name: {}, at: {}, ZubNavigationItem: {{ {} }} }}", name, at, more);
  };
  // Each case gives the searching item's settings, the other items and the name found to the
  // right. Being in line beats being near: Askew is 108 away and InLine 120. Of two equals the
  // later wins. An item at exactly 45 degrees counts, one just beyond does not, however near. An
  // explicit link ignores direction and group, but if its item is disabled the search takes over.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"constraint: None", item("Askew", "[100, 40]") + item("InLine", "[120, 0]"), "InLine"},
      {"constraint: None", item("Early", "[100, 20]") + item("Late", "[100, -20]"), "Late"},
      {"constraint: None", item("Edge", "[100, 100]") + item("Outside", "[10, 11]"), "Edge"},
      {"constraint: None", item("Other", "[50, 0]", "constraint: None, group: 1"), "-"},
      {"constraint: None", item("Linked", "[50, 0]", ""), "-"},
      {"constraint: Vertical", item("Near", "[50, 0]"), "-"},
      {"right: Behind", item("Behind", "[-50, 0]", "group: 1"), "Behind"},
      {"constraint: None, right: Off", item("Off", "0", "enabled: false") + item("On", "[9, 0]"),
       "On"}};
  for (const auto& [own, others, found] : cases) {
    Show(fmt::format("[{{ name: From, ZubNavigationItem: {{ {} }} }}{}]", own, others));
    EXPECT_EQ(NameOf(Item("From")->GetRight()), found) << own << others;
  }
}

TEST_F(NavigationTest, TellsTheOldItemThenTheNewButNotADisabledOne) {
  Show("[{ name: A, ZubNavigationItem: {} }, { name: B, ZubNavigationItem: {} }]");
  Item("A")->Hover();
  std::vector<std::string> told;
  const auto note = [&told](const char* who) {
    // Reads the hover at the moment of the call, which shows that the old item is told while
    // nothing is hovered.
    return [&told, who] { told.push_back(who + NameOf(ZubNavigationControl::CurrentHoverItem())); };
  };
  Item("A")->OnNavigationChanged.Add(note("A:"));
  Item("B")->OnNavigationChanged.Add(note("B:"));
  ZubNavigationControl::OnNavigationChanged().Add(note("all:"));
  Item("B")->Hover();
  // Neither hovering the same item again nor a move that finds no neighbour may tell anyone.
  Item("B")->Hover();
  ZubNavigationControl::MoveLeft();
  At("Ui/B")->SetActive(false);
  EXPECT_THAT(told, ElementsAre("A:-", "all:-", "B:B", "all:B", "all:-"));
}

TEST_F(NavigationTest, AStartItemTakesTheHoverAtEachEnableExceptOnMobile) {
  Show(R"([{ name: A, Widget: { size: 50 }, BoxCollider: {}, Button: {},
             ZubUINavigationItemExt: { startSelected: true, onHoverChangedMode: Default_UI } }])");
  for (const PlatformKind kind : {PlatformKind::Linux, PlatformKind::Tablet}) {
    Device::Facts().kind = kind;
    // The item has to go off and on again, because the hover is taken on enabling. The platform is
    // changed first so that this enabling already sees it.
    At("Ui/A")->SetActive(false);
    Frames(1);
    At("Ui/A")->SetActive(true);
    const bool looksHovered = At("Ui/A")->Get<Button>()->GetState() == Button::State::Hover;
    EXPECT_EQ(looksHovered, kind == PlatformKind::Linux);
  }
}

}  // namespace
}  // namespace game
