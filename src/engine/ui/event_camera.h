// Turns mouse and touch into the events of `PointerHandler`, for widgets and the world alike, and
// keeps the hovered and the selected object. It stands beside the interface's `Camera`.
#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class ControlScheme { Mouse, Touch, Controller };

// A mouse button or a finger.
struct Pointer {
  static constexpr int kLeftMouse = -1, kRightMouse = -2, kMiddleMouse = -3;

  int id = kLeftMouse;  // Fingers count from 0.
  Vec2 position;        // Screen pixels.
  Vec2 pressPosition;
  Ref<Object> pressed;  // Hears the drag and the release, wherever the pointer goes.
  Ref<Object> over;
  bool down = false;
  bool dragging = false;
};

class EventCamera : public Component {
 public:
  static void Describe(Type<EventCamera>& type);

  // The first enabled one, which does the work; else none.
  static Ref<EventCamera> Main();

  // The pointer whose event is being delivered; null at any other time.
  static const Pointer* Current();
  // Its id; the left button's at any other time.
  static int TouchId();
  // False while the right or the middle button's event is being delivered.
  static bool IsPrimary() { return TouchId() >= Pointer::kLeftMouse; }
  // Where the last pointer event happened. A drag starts where the press was.
  static Vec2 LastPosition();
  // Hands the rest of the current press to another object.
  static void Capture(Ref<Object> object);

  // What the player used last. The keyboard counts as a controller.
  static ControlScheme Scheme();

  // The mouse takes a hover that code has set only once it moves. Fingers never hover.
  static Ref<Object> Hovered();
  static void SetHovered(Ref<Object> object);
  // The object last pressed, or reached by key navigation.
  static Ref<Object> Selected();
  static void SetSelected(Ref<Object> object);

  bool useMouse = true;
  bool useTouch = true;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Poll();
};

}  // namespace engine
