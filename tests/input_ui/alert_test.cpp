/*
 * Opens the alert window in a booted game and answers it by mouse, keyboard and direct calls. Each
 * callback appends a word to one string, so a single comparison shows which ones ran, how often
 * and in what order. Pauses between alerts let one window finish before the next is asked for.
 */
#include "data/text/scene_label.h"
#include "engine/ui/panel.h"
#include "engine/ui/picking.h"
#include "engine/ui/widget.h"
#include "input_ui/alert_window.h"
#include "input_ui/dark_modal.h"
#include "input_ui/navigation.h"
#include "support/game_test.h"

namespace game {
namespace {

class AlertTest : public GameTest {
 protected:
  // Clears the record first, so a second alert in a test is judged by its own callbacks alone.
  void Ask(AlertButtonType type = AlertButtonType::confirmAndCancel) {
    ran.clear();
    AlertWindow::Show("?", type, Note("yes "), Note("no "), Note("closed "));
    Wait(0.5f);
  }
  void Hit(Key key) { Send({KeyEvent{key, true}, KeyEvent{key, false}}); }
  void Click(Vec2 point) {
    Send({MouseMoveEvent{point}, MouseButtonEvent{MouseButton::Left, true},
          MouseButtonEvent{MouseButton::Left, false}});
  }
  static Vec2 AimAt(const char* name) { return Picking::AimAt(*Scenes::FindObject(name)).value(); }

  std::string ran;

 private:
  Callback<> Note(const char* what) {
    return {this, [this, what] { ran += what; }};
  }
};

TEST_F(AlertTest, TakesOneAnswerHoweverManyArrive) {
  Boot();
  Ask();
  EXPECT_EQ(Scenes::Find<AlertWindow>()->descLabel->CurrentText(), "?");
  // Both points are taken while the window is open, since the later clicks have to land where the
  // buttons were even after the first answer.
  const Vec2 yes = AimAt("Confirm"), no = AimAt("Cancel");
  Click(yes);
  Click(no);
  Click(yes);
  EXPECT_EQ(ran, "closed yes ");

  Wait(0.5f);
  Ask();
  // Back and confirm arrive together and back wins. Closing the window afterwards must not add a
  // second answer.
  FocusManager::FocusButtonDown({ButtonType::back, ButtonType::confirm});
  GUIControl::CloseWindow(ScreenName::Alert);
  Wait(1);
  EXPECT_EQ(ran, "closed no ");
  EXPECT_EQ(GUIControl::currentWindow(), ScreenName::None);
  EXPECT_EQ(GUIControl::currentScene(), ScreenName::Menu);
}

TEST_F(AlertTest, ALoneButtonIsCentredHasTheCursorAndCannotBeBackedOutOf) {
  Boot();
  for (const auto& [type, name, answer] :
       {std::tuple{AlertButtonType::cancel, "Cancel", "closed no "},
        std::tuple{AlertButtonType::confirm, "Confirm", "closed yes "}}) {
    Ask(type);
    EXPECT_NEAR(AimAt(name).x, 960, 1);
    // Neither Escape nor a click beside the window may answer when there is one button. Return
    // then does, without the cursor having been moved there first.
    Hit(Key::Escape);
    Click({20, 20});
    EXPECT_EQ(ran, "");
    Hit(Key::Return);
    EXPECT_EQ(ran, answer);
    Wait(0.5f);
  }
}

TEST_F(AlertTest, TheDimmingCoversEveryShapeOfScreenJustUnderTheWindow) {
  // The 4:3 screen keeps a design width of 1920 and grows in height: 1920 * 1536 / 2048 = 1440.
  // The wide one keeps 1080 in height and grows in width.
  for (const auto& [screen, design] : {std::pair<PixelSize, Vec2>{{2048, 1536}, {1920, 1440}},
                                       std::pair<PixelSize, Vec2>{{2340, 1080}, {2340, 1080}}}) {
    Boot("desktop", screen);
    EXPECT_FALSE(Scenes::Find<DarkModal>());
    Ask();
    const Ref<DarkModal> dark = Scenes::Find<DarkModal>();
    EXPECT_LE(Distance(dark->darkSp->size, design), 1.5f);
    EXPECT_EQ(Scenes::Find<UiRoot>()->height, design.y);
    EXPECT_EQ(dark->panel->order, GUIControl::CurrentWindow()->SortingLayerOrder() - 1);
    // With two buttons, unlike with one, a click on the dimmed part counts as cancel.
    Click({2, 2});
    EXPECT_EQ(ran, "closed no ");
    EXPECT_FALSE(Scenes::Find<DarkModal>());
  }
}

}  // namespace
}  // namespace game
