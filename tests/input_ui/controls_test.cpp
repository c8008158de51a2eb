// From SDL's own events, through the real window and the action set, to a focus owner.
#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "input_ui/config.h"
#include "input_ui/controls_manager.h"
#include "shell/base/base_scene_object.h"
#include "support/scene_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A focus owner that turns each handler call into a line of text, in the order of the calls, so a
// test can compare a whole frame at once.
class Listener : public BaseSceneObject {
 public:
  std::vector<std::string> heard;

 private:
  void OnButtonHandle(ButtonType type) override { heard.push_back(EnumName(type)); }
  void OnMoveHandle(float h, float v) override {
    heard.push_back(fmt::format("{:.1f},{:.1f}", h, v));
  }
  void OnAxisPressHandle(bool l, bool r, bool u, bool d) override { Note("press", l, r, u, d); }
  void OnAxisReleaseHandle(bool l, bool r, bool u, bool d) override { Note("release", l, r, u, d); }
  void OnRightStickAxisPressHandle(bool l, bool r, bool u, bool d) override {
    Note("right-press", l, r, u, d);
  }
  // Calls without a set direction leave no line. If several are set, just the first in the order
  // left, right, up, down is written.
  void Note(const std::string& what, bool l, bool r, bool u, bool d) {
    if (l || r || u || d) heard.push_back(what + (l ? " L" : r ? " R" : u ? " U" : " D"));
  }
};

class ControlsTest : public SceneTest {
 protected:
  void SetUp() override {
    // Override priority makes the dummy driver win over an environment variable, so no display is
    // needed. Both hints are set before the window opens. Without the second one SDL drops
    // joystick events while no window of the program has the focus.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    window = OpenWindow({"test", {1600, 900}});
    Window::Install(*window);
    const Ref<Object> host = Object::Create("Host");
    host->Add<ControlsManager>();
    listener_ = host->Add<Listener>();
    listener_->EnterFocus();
    // Runs one frame and throws away what it heard, so the tests start from an empty list.
    Frame();
  }
  // Members of this class are destroyed before those of its base, so without this the window would
  // go while the runtime still exists.
  void TearDown() override { runtime.reset(); }

  // Input is taken in before the step that hands it on. The exchange empties the list, so each
  // call returns what was heard since the last one.
  std::vector<std::string> Frame() {
    Input::BeginFrame();
    Step();
    return std::exchange(listener_->heard, {});
  }

  // Attaches a virtual pad that reports the given ids. An assertion that fails here returns from
  // this method alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Plug(Uint16 vendor, Uint16 product) {
    SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                .naxes = SDL_CONTROLLER_AXIS_MAX,
                                .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                .vendor_id = vendor,
                                .product_id = product};
    index_ = SDL_JoystickAttachVirtualEx(&pad);
    // The window learns of the pad during this frame and opens it. SDL finds a joystick by
    // instance id only once it is open, so the lookup has to come after.
    Frame();
    joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
    ASSERT_TRUE(joystick_) << "the window has not opened the pad";
  }
  std::vector<std::string> Unplug() {
    SDL_JoystickDetachVirtual(index_);
    return Frame();
  }
  // Returns what the press caused. The release gets a frame of its own, whose lines are dropped,
  // so that the next click is a fresh press.
  std::vector<std::string> Click(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
    std::vector<std::string> heard = Frame();
    SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
    Frame();
    return heard;
  }
  std::vector<std::string> Push(SDL_GameControllerAxis axis, float value) {
    // Scales -1 to 1 to SDL's 16-bit range, so 1 becomes 32767. SDL counts a stick's y downwards,
    // which is why pushing LEFTY to -1 is heard as 1.0 up.
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    return Frame();
  }
  std::vector<std::string> Send(SDL_Event event) {
    // SDL copies the event into its queue, so the address of a parameter will do.
    SDL_PushEvent(&event);
    return Frame();
  }
  // Sends no key-up, so the key stays held for the rest of the test.
  std::vector<std::string> Press(SDL_Scancode key) {
    return Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = key}}});
  }

  std::unique_ptr<Window> window;

 private:
  Ref<Listener> listener_;
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(ControlsTest, EveryFamilysButtonsGoByPositionAndHaveOneRole) {
  // On the Switch pad the lower button is labelled B but still confirms: the role follows the
  // position, and the icon name follows the label.
  const struct {
    Uint16 vendor, product;
    PadFamily family;
    const char *confirmName, *startName;
    std::vector<std::string> backButtonHeard;  // in the polling's fixed order
  } pads[] = {{0x045e, 0x02ea, PadFamily::Xbox, "A", "Menu", {"anykey", "testGUI"}},
              {0x054c, 0x09cc, PadFamily::PlayStation, "Cross", "Options", {"pause", "anykey"}},
              {0x057e, 0x2009, PadFamily::Switch, "B", "Plus", {"pause", "anykey"}},
              {0x1234, 0x5678, PadFamily::Generic, "A", "Start", {"pause", "anykey"}}};
  for (const auto& pad : pads) {
    SCOPED_TRACE(pad.vendor);
    ASSERT_NO_FATAL_FAILURE(Plug(pad.vendor, pad.product));
    EXPECT_THAT(Click(SDL_CONTROLLER_BUTTON_A), ElementsAre("confirm", "anykey"));
    // Every button is also the "any button", which a story's skip waits for.
    EXPECT_THAT(Click(SDL_CONTROLLER_BUTTON_START), ElementsAre("pause", "anykey"));
    // This button differs by family: on the Xbox pad it opens testGUI, on the others it pauses.
    EXPECT_EQ(Click(SDL_CONTROLLER_BUTTON_BACK), pad.backButtonHeard);
    EXPECT_THAT(Click(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), ElementsAre("dialy", "anykey"));
    EXPECT_THAT(Click(SDL_CONTROLLER_BUTTON_DPAD_UP), ElementsAre("anykey", "0.0,1.0", "press U"));
    // The trigger stays pulled from here on, yet the next push reports no second "bag".
    EXPECT_THAT(Push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1), ElementsAre("bag", "anykey"));
    EXPECT_THAT(Push(SDL_CONTROLLER_AXIS_LEFTY, -1), ElementsAre("0.0,1.0", "press U"));
    // Centres the stick again; the lines from that frame are not checked.
    Push(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(Config::GetControlIcon(ButtonType::pause), pad.startName);
    EXPECT_EQ(Config::GetCurrentDeviceStype(), pad.family);
    EXPECT_EQ(Config::GetControlIcon(ButtonType::confirm), pad.confirmName);
    using enum ButtonType;
    for (const ButtonType type : {confirm, back, play, map, dialy, bag, photo}) {
      EXPECT_GE(Config::GetControlIconIndex(type), 0) << EnumName(type);
    }
    Unplug();
    EXPECT_EQ(Config::GetCurrentDeviceStype(), PadFamily::None);
  }
}

TEST_F(ControlsTest, AHeldStickMovesEveryFramePressesOnceAndStopsWhenUnplugged) {
  ASSERT_NO_FATAL_FAILURE(Plug(0x045e, 0x02ea));
  EXPECT_THAT(Push(SDL_CONTROLLER_AXIS_LEFTY, 0.1f), IsEmpty());
  EXPECT_THAT(Push(SDL_CONTROLLER_AXIS_LEFTY, -0.7f), ElementsAre("0.0,0.7", "press U"));
  // The stick has not moved since the last frame: the movement is repeated, but the press is not.
  EXPECT_THAT(Frame(), ElementsAre("0.0,0.7"));

  // Raising the threshold leaves movement at 0.7 alone, and the right stick still presses at 0.7.
  // The left stick now has to go further, and its push to full counts as a new press.
  Config::SetStateThreshold(0.9f);
  EXPECT_THAT(Push(SDL_CONTROLLER_AXIS_RIGHTX, 0.7f), ElementsAre("0.0,0.7", "right-press R"));
  EXPECT_THAT(Push(SDL_CONTROLLER_AXIS_LEFTY, -1), ElementsAre("0.0,1.0", "press U"));

  // The pad goes while the stick is still pushed, so a zero movement and a release have to be sent
  // for it, or the listener would believe it held.
  EXPECT_THAT(Unplug(), ElementsAre("0.0,0.0", "release U"));
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(ControlsTest, EscapeIsBackThenPauseAndTwoKeysAreNoFasterThanOne) {
  EXPECT_THAT(Press(SDL_SCANCODE_ESCAPE), ElementsAre("back", "pause"));
  Config::SetStateThreshold(0.9f);
  EXPECT_THAT(Press(SDL_SCANCODE_D), ElementsAre("1.0,0.0", "press R"));
  // D is still down, so the two keys make a diagonal of length 1, with 0.7 on each axis. That is
  // below the threshold of 0.9, yet the press of the second key is reported.
  EXPECT_THAT(Press(SDL_SCANCODE_DOWN), ElementsAre("0.7,-0.7", "press D"));
}

TEST_F(ControlsTest, PointersAreMappedThroughTheLetterboxAndClosingQuits) {
  window->SetMode({800, 800}, false);  // The screen shows at half size, 175 pixels from the top.
  EXPECT_THAT(
      Send({.button =
                {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 100, .y = 225}}),
      ElementsAre("bag"));
  // The picture is 800 by 450 inside the window. The click at (100, 225) is 50 below its top edge,
  // so 100 at full size, and with y counted from the bottom that gives 900 - 100 = 800.
  EXPECT_EQ(Input::MousePosition(), Vec2(200, 800));
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.75f}});
  // Finger positions are fractions of the window: (0.5, 0.75) is pixel (400, 600). Then x is 800,
  // and y is 900 - 2 * (600 - 175) = 50.
  EXPECT_EQ(Input::Touches().at(0).position, Vec2(800, 50));

  EXPECT_FALSE(Application::IsQuitting());
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace game
