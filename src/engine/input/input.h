// The state of keyboard, mouse, touch screen and gamepads in this frame. Positions are screen
// pixels from the bottom left.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"
#include "engine/input/gamepad.h"

namespace engine {

struct Touch {
  int id;  // the lowest number free when the finger came down
  TouchPhase phase;
  Vec2 position;
};

enum class InputSource { None, Keyboard, Mouse, Touch, Pad };

// Everything that an action can be bound to, at one moment. All pads count together.
struct ControlState {
  std::bitset<256> keys;
  std::bitset<3> mouseButtons;
  PadValues pad{};

  float Value(Key key) const { return keys[static_cast<size_t>(key)]; }
  float Value(MouseButton button) const { return mouseButtons[static_cast<size_t>(button)]; }
  float Value(PadControl control) const { return pad[static_cast<size_t>(control)]; }
};

// A control changes at most once a frame: when a press and its release arrive together, the
// release waits for the next frame, so both are seen. "Down" and "Up" mean "in this frame".
class Input {
 public:
  // Queues an event for a coming frame.
  static void Post(InputEvent event);
  static bool HasQueuedEvents();
  // Starts a frame: takes in the window's events and those posted, then recognises gestures.
  static void BeginFrame();

  static const ControlState& Controls();
  static const ControlState& PreviousControls();

  static bool KeyHeld(Key key) { return Controls().Value(key) > 0; }
  static bool KeyDown(Key key) { return Change(key) > 0; }
  static bool KeyUp(Key key) { return Change(key) < 0; }
  static bool KeyDownOrRepeated(Key key);  // for editing text

  static Vec2 MousePosition();
  static bool MouseMoved();
  static bool MouseHeld(MouseButton button) { return Controls().Value(button) > 0; }
  static bool MouseDown(MouseButton button) { return Change(button) > 0; }
  static float Wheel();

  // Touches never move the mouse, nor does the mouse appear among them.
  static const std::vector<Touch>& Touches();
  static void SetMultiTouch(bool on);  // off: a second finger is ignored
  // Where the mouse or a finger was last.
  static Vec2 PointerPosition();

  // These need Window::StartTextInput.
  static const std::string& TypedText();
  static const std::string& Composition();

  // "Horizontal" or "Vertical", -1 to 1: arrows, WASD, left stick and d-pad, unsmoothed.
  static float RawAxis(std::string_view name);

  // The pad used last, or else any attached one; null without pads. Good for this frame only.
  static const Gamepad* ActivePad();
  static inline PerRun<CallbackList<const Gamepad*>> On_PadAttached;
  static inline PerRun<CallbackList<const Gamepad*>> On_PadDetached;
  static inline PerRun<CallbackList<const Gamepad*>> On_ActivePadChanged;

  // What the player last pressed something on. The notice also follows a change of pad.
  static InputSource LastSource();
  static inline PerRun<CallbackList<InputSource>> On_SourceChanged;

 private:
  static float Change(auto control) {
    return Controls().Value(control) - PreviousControls().Value(control);
  }
};

}  // namespace engine
