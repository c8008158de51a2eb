/*
 * Plugs pads of different families into a booted game and compares the icons in the key tip rows
 * with those expected for each. The names are joined into one string, so a missing, extra or
 * misplaced row shows up as well.
 */
#include "engine/ui/widget.h"
#include "input_ui/key_tips/key_tip_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

class KeyTipsTest : public GameTest {
 protected:
  // Each pad gets a new number after the old one is detached. The stick is pushed and let go so
  // that the pad has been used, with nothing left held.
  void Plug(PadFamily family) {
    Send({PadDetachEvent{pad}});
    ++pad;
    Send({PadAttachEvent{pad, family, "pad"}, PadEvent{pad, PadInput::RightX, 1},
          PadEvent{pad, PadInput::RightX, 0}});
    Wait(0.1f);
  }
  static std::string Icons() {
    std::string names;
    for (const Ref<KeyTipItem>& row : Scenes::FindAll<KeyTipItem>()) {
      // Keeps the last part of the path with its slash, which then separates the names. A path
      // without a slash would make substr throw.
      const std::string& path = row->iconRender->picture.Name();
      names += path.substr(path.rfind('/'));
    }
    return names;
  }

  int pad = 0;
};

TEST_F(KeyTipsTest, FollowThePadsFamilyAndGoWithThePad) {
  Boot();
  EXPECT_EQ(Icons(), "");
  const std::pair<PadFamily, const char*> cases[] = {
      {PadFamily::Xbox, "/leftStick/A/B"},
      {PadFamily::PlayStation, "/leftStick/Cross/Circle"},
      {PadFamily::Switch, "/leftStick/plainB/plainA"},
      {PadFamily::Generic, "/leftStick/A/B"}};
  for (const auto& [family, icons] : cases) {
    Plug(family);
    EXPECT_EQ(Icons(), icons);
    for (const ButtonType button : {ButtonType::play, ButtonType::pause, ButtonType::map,
                                    ButtonType::dialy, ButtonType::bag, ButtonType::photo}) {
      EXPECT_TRUE(KeyTipUI::GetTipData(button)) << icons << " " << EnumName(button);
    }
  }
  Send({PadDetachEvent{pad}});
  Wait(0.1f);
  EXPECT_EQ(Icons(), "");
}

TEST_F(KeyTipsTest, StayWhileTheKeysAreUsedWithAPadPlugged) {
  Boot();
  Plug(PadFamily::Xbox);
  // A key press makes the keyboard the latest device used, but the tips have to stay as long as
  // the pad is plugged in.
  Send({KeyEvent{Key::Down, true}, KeyEvent{Key::Down, false}});
  Wait(0.1f);
  EXPECT_EQ(Icons(), "/leftStick/A/B");
  EXPECT_TRUE(KeyTipUI::GetTipData(ButtonType::confirm));
}

TEST_F(KeyTipsTest, NeverShowOnAMobilePlatform) {
  Boot("global");
  Plug(PadFamily::Xbox);
  EXPECT_EQ(Icons(), "");
}

}  // namespace
}  // namespace game
