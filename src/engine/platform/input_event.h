// What the devices report, in the engine's own terms. The window makes these from the system's
// events and play scripts make them up; from there on the two cannot be told apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

// clang-format off

// Keys by their place on a US keyboard; the numbers are USB usage codes. Unnamed ones also occur.
enum class Key : uint8_t {
  None = 0,
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Return = 40, Escape, Backspace, Tab, Space,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
  KeypadEnter = 88,
  LeftControl = 224, LeftShift, LeftAlt,
  RightControl = 228, RightShift, RightAlt,
};

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended };

// Decides what a pad's buttons are called. Generic pads have the Xbox layout.
enum class PadFamily { None, Generic, Xbox, PlayStation, Switch };

// The physical buttons and axes. Face buttons go by position, whatever is printed on them.
enum class PadInput {
  FaceBottom, FaceRight, FaceLeft, FaceTop, Back, Guide, Start, LeftStickButton, RightStickButton,
  LeftBumper, RightBumper, DPadUp, DPadDown, DPadLeft, DPadRight,
  LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger,
  Count
};

// Positions are screen pixels from the bottom left.
struct KeyEvent { Key key; bool down; bool repeat = false; };
struct MouseMoveEvent { Vec2 position; };
struct MouseButtonEvent { MouseButton button; bool down; };
struct WheelEvent { float steps; };  // positive away from the player
struct TouchEvent { int64_t finger; TouchPhase phase; Vec2 position; };
struct TextEvent { std::string text; };
struct CompositionEvent { std::string text; };  // what the input method has not committed yet
struct PadAttachEvent { int pad; PadFamily family; std::string name; };
struct PadDetachEvent { int pad; };
// Buttons and triggers read 0 to 1, sticks -1 to 1 with y up.
struct PadEvent { int pad; PadInput input; float value; };
struct FocusEvent { bool focused; };
struct QuitEvent {};

// clang-format on

using InputEvent =
    std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, TextEvent,
                 CompositionEvent, PadAttachEvent, PadDetachEvent, PadEvent, FocusEvent, QuitEvent>;

// By SDL's names: "Escape", "Left", "A"; "a", "dpup", "leftshoulder", "righttrigger".
std::optional<Key> KeyNamed(const std::string& name);
std::optional<PadInput> PadInputNamed(const std::string& name);

}  // namespace engine
