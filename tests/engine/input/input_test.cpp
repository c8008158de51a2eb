/*
 * Feeds raw input events through the queue and checks both the polled state in Input and the
 * gestures built from it. The fixture subscribes to the gesture events and turns them into short
 * strings, so a test can compare a whole sequence at once. Frame posts events, begins an input
 * frame and steps the scene; an event can stay queued for a later frame when handling it at once
 * would hide an earlier one. Tests therefore either step frame by frame or call Gestures to drain
 * the queue.
 */
#include "engine/input/input.h"

#include "engine/input/gestures.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public SceneTest {
 protected:
  InputTest() {
    // Gestures before :: still names the engine class, although the fixture has a method of the
    // same name: lookup in front of :: skips functions.
    Gestures::On_FingerDown().Add(this, [this](int finger, Vec2) { Note("down {}", finger); });
    Gestures::On_FingerUp().Add(this, [this](int finger, Vec2, float) { Note("up {}", finger); });
    Gestures::On_FingerTap().Add(this, [this](int, Vec2, int taps) { Note("tap x{}", taps); });
    Gestures::On_FingerDragBegin().Add(this,
                                       [this](int, Vec2, Vec2 from) { Note("drag {}", from.x); });
    Gestures::On_FingerSwipe().Add(this, [this](int, Vec2, SwipeDirection way, float) {
      Note("swipe {}", static_cast<int>(way));
    });
  }

  void Frame(std::initializer_list<InputEvent> events = {}) {
    // Events must be posted before BeginFrame, which takes them from the queue, and Step comes
    // last so the scene sees the new state.
    for (const InputEvent& event : events) Input::Post(event);
    Input::BeginFrame();
    Step();
  }
  void Note(const char* format, auto value) {
    // The format arrives as a parameter, so fmt cannot check it at compile time and needs
    // fmt::runtime.
    heard_.push_back(fmt::format(fmt::runtime(format), value));
  }
  // Runs empty frames until no event is left, then hands over the strings and clears them, so the
  // next expectation starts from nothing.
  std::vector<std::string> Gestures() {
    while (Input::HasQueuedEvents()) Frame();
    return std::exchange(heard_, {});
  }
  // The shared default position makes successive taps land on one spot unless a test says
  // otherwise.
  static TouchEvent Down(int64_t finger, Vec2 at = {500, 500}) {
    return {finger, TouchPhase::Began, at};
  }
  static TouchEvent Up(int64_t finger, Vec2 at = {500, 500}) {
    return {finger, TouchPhase::Ended, at};
  }

  static constexpr MouseButtonEvent kPress{MouseButton::Left, true};
  static constexpr MouseButtonEvent kRelease{MouseButton::Left, false};

 private:
  std::vector<std::string> heard_;
};

TEST_F(InputTest, APressAndReleaseInOneFrameBothCountButARepeatDoesNot) {
  // Press and release of one key come together, but the release is held back a frame so that both
  // edges can be seen.
  Frame({KeyEvent{Key::A, true}, KeyEvent{Key::A, false}});
  EXPECT_TRUE(Input::KeyDown(Key::A));
  Frame();
  EXPECT_TRUE(Input::KeyUp(Key::A));

  Frame({KeyEvent{Key::Backspace, true}});
  Frame({KeyEvent{Key::Backspace, true, /*repeat=*/true}});
  EXPECT_FALSE(Input::KeyDown(Key::Backspace));
  EXPECT_TRUE(Input::KeyDownOrRepeated(Key::Backspace));

  // Pad buttons follow the same rule: value 1 is seen as pressed in this frame and value 0 as
  // released in the next.
  Frame({PadAttachEvent{1, PadFamily::Xbox}, PadEvent{1, PadInput::FaceTop, 1},
         PadEvent{1, PadInput::FaceTop, 0}});
  EXPECT_TRUE(Input::ActivePad()->WasPressed(PadControl::FaceButton4));
  Frame();
  EXPECT_TRUE(Input::ActivePad()->WasReleased(PadControl::FaceButton4));
}

TEST_F(InputTest, AClickKeepsItsPlaceAndTypingItsOrder) {
  // The second move waits for a later frame, so the position read together with the click is where
  // the click happened.
  Frame({MouseMoveEvent{{10, 20}}, kPress, MouseMoveEvent{{900, 900}}});
  EXPECT_TRUE(Input::MouseDown(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));

  // Committed text ends the composition, and the Backspace after it waits one frame. Handled
  // together, the deletion could not be told from one typed before the text.
  Frame({CompositionEvent{"men"}, TextEvent{"门"}, KeyEvent{Key::Backspace, true}});
  EXPECT_EQ(Input::TypedText(), "门");
  EXPECT_EQ(Input::Composition(), "");
  EXPECT_FALSE(Input::KeyDown(Key::Backspace));
  Frame();
  EXPECT_TRUE(Input::KeyDown(Key::Backspace));
}

TEST_F(InputTest, ThePadPushedLastIsActiveAndADriftingOneIsNot) {
  int changes = 0;
  Input::On_SourceChanged().Add(this, [&](InputSource) { ++changes; });
  Frame({PadAttachEvent{1, PadFamily::Xbox}, PadAttachEvent{2, PadFamily::Switch},
         KeyEvent{Key::A, true}});
  // Stick values this small count as drift: they neither take over from the keyboard nor move the
  // axis.
  Frame({PadEvent{2, PadInput::LeftX, 0.1f}, PadEvent{2, PadInput::LeftY, -0.15f}});
  EXPECT_EQ(Input::LastSource(), InputSource::Keyboard);
  EXPECT_EQ(Input::RawAxis("Vertical"), 0);

  Frame({PadEvent{2, PadInput::DPadDown, 1}});
  EXPECT_EQ(Input::ActivePad()->Family(), PadFamily::Switch);
  EXPECT_EQ(Input::RawAxis("Vertical"), -1);

  // The pad goes while its DPadDown is still held and no release event follows. The axis must
  // return to 0 by itself, and the other pad becomes active.
  Frame({PadDetachEvent{2}});
  EXPECT_EQ(Input::ActivePad()->Family(), PadFamily::Xbox);
  EXPECT_EQ(Input::RawAxis("Vertical"), 0) << "an unplugged pad lets go";
  EXPECT_EQ(changes, 3);
}

TEST_F(InputTest, TapsCountUpOnlyWhileCloseInTimeAndPlace) {
  // The first two taps end 5 units apart and count up to x2; the third is 400 away and starts
  // again at x1. Each finger lifts before the next lands, so all three get number 0.
  Frame({Down(7), Up(7, {505, 500}), Down(8), Up(8), Down(9, {900, 500}), Up(9, {900, 500})});
  EXPECT_THAT(Gestures(), ElementsAre("down 0", "up 0", "tap x1", "down 0", "up 0", "tap x2",
                                      "down 0", "up 0", "tap x1"));
  Wait(1);
  // Same place as the last tap, so only the second that has passed can reset the count. It also
  // shows that mouse clicks make taps.
  Frame({MouseMoveEvent{{900, 500}}, kPress, kRelease});
  EXPECT_THAT(Gestures(), ElementsAre("down 0", "up 0", "tap x1"));
}

TEST_F(InputTest, ADragIsNoTapAndOnlyAQuickStraightOneIsASwipe) {
  // Swipes along one axis report 1, 2, 4 or 8. The last three cases end in a bare "up 0" because
  // they are diagonal, take 5 seconds or cover only 30 units.
  const struct {
    Vec2 move;
    float seconds;
    const char* last;
  } cases[] = {{{200, 30}, 0.1f, "swipe 1"}, {{-200, 0}, 0.1f, "swipe 2"},
               {{0, 200}, 0.1f, "swipe 4"},  {{0, -200}, 0.1f, "swipe 8"},
               {{200, 200}, 0.1f, "up 0"},   {{200, 0}, 5, "up 0"},
               {{30, 0}, 0.1f, "up 0"}};
  for (const auto& drag : cases) {
    const Vec2 from{500, 500};
    Frame({MouseMoveEvent{from}, kPress});
    Wait(5);  // Resting first does not slow the swipe.
    Frame({MouseMoveEvent{from + drag.move}});
    Wait(drag.seconds);
    Frame({kRelease});
    const std::vector<std::string> heard = Gestures();
    // Even the 30-unit move counts as a drag, and the reported x is where it began, not where it
    // has got to.
    EXPECT_EQ(heard.at(1), "drag 500");
    EXPECT_EQ(heard.back(), drag.last) << drag.move.x << "," << drag.move.y;
  }
}

TEST_F(InputTest, FingersAreNumberedFromZeroAndTheMouseIsOneOfThemOnce) {
  // The mouse press adds no third finger while touches are down, and its release below adds no
  // "up" either.
  Frame({Down(40), Down(41, {900, 500}), kPress});
  EXPECT_THAT(Gestures(), ElementsAre("down 0", "down 1"));
  Frame({kRelease, Up(40), Up(41, {900, 500})});
  EXPECT_THAT(Gestures(), ElementsAre("up 0", "tap x1", "up 1", "tap x1"));

  // Lets the earlier tap at the same place grow old; otherwise the next one could count as x2.
  Wait(1);
  Input::SetMultiTouch(false);
  // With multi-touch off the second finger leaves no trace, neither when it lands nor when it
  // lifts.
  Frame({Down(1), Down(2), Up(2), Up(1)});
  EXPECT_THAT(Gestures(), ElementsAre("down 0", "up 0", "tap x1"));
}

}  // namespace
}  // namespace engine
