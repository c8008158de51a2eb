// A run with one world camera and one interface, driven through the platform's input events.
#pragma once

#include "engine/input/input.h"
#include "engine/physics/types.h"
#include "engine/platform/device.h"
#include "engine/render/types.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/pointer.h"
#include "engine/ui/types.h"
#include "support/built_content.h"
#include "support/scene_test.h"

namespace engine {

// Writes down what it hears as "Object:event".
class Spy : public Component, public PointerHandler {
 public:
  // One list takes the notes of all spies, so a test sees the order of events across objects.
  static inline PerRun<std::vector<std::string>> heard;

  void OnClick() override { Note("click"); }
  void OnHover(bool isOver) override { Note(isOver ? "in" : "out"); }
  void OnPress(bool isPressed) override { Note(isPressed ? "press" : "release"); }
  void OnDragStart() override { Note("dragStart"); }
  void OnDrag(Vec2 delta) override { Note("drag"); }
  void OnDragEnd() override { Note("dragEnd"); }
  void OnDrop(Ref<Object> dropped) override { Note("drop " + dropped->Name()); }

 private:
  void Note(const std::string& event) { heard().push_back(Owner().Name() + ":" + event); }
};

class UiTest : public SceneTest {
 protected:
  // The classes that Show names in its YAML, and Spy for the tests, have to be registered before a
  // scene that uses them is loaded.
  UiTest() {
    RegisterRender(types);
    RegisterPhysics(types);
    RegisterUi(types);
    types.Add<Spy>();
    MountBuiltContent();
  }

  // Both are YAML lists on one line. Points are design pixels from the middle of the screen.
  void Show(const std::string& widgets, const std::string& world = "[]") {
    Load(R"(
- { name: Eye, Camera: { main: true, mask: Default } }
- { name: UiEye, at: [0, -100], Camera: { depth: 1, mask: UIWidgets }, EventCamera: {} }
- { name: Ui, layer: UIWidgets, UiRoot: {}, Panel: {}, children: )" +
         widgets + " }\n- { name: World, children: " + world + " }");
  }
  // Moves the origin from the middle to a corner of a 1920 by 1080 screen: (-100, 50) becomes
  // (860, 590).
  static Vec2 OnScreen(Vec2 point) { return point + Vec2{960, 540}; }

  void Send(InputEvent event) {
    Input::Post(std::move(event));
    Frames(1);
  }
  // SceneTest::Step advances only the runtime. Here an input frame begins before each step, so use
  // this and not Wait when input has to pass.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Input::BeginFrame();
      Step();
    }
  }
  void MoveTo(Vec2 point) { Send(MouseMoveEvent{OnScreen(point)}); }
  void Mouse(bool down, MouseButton button = MouseButton::Left) {
    Send(MouseButtonEvent{button, down});
  }
  // Button events carry no position, so the pointer moves first. Move, press and release take a
  // frame each.
  void Click(Vec2 point, MouseButton button = MouseButton::Left) {
    MoveTo(point);
    Mouse(true, button);
    Mouse(false, button);
  }
  // The button stays down for 60 more frames, one second at the step of 1/60, before it is
  // released over the target.
  void Drag(Vec2 from, Vec2 to) {
    MoveTo(from);
    Mouse(true);
    MoveTo(to);
    Frames(60);
    Mouse(false);
  }
  // The 1 is the same in every call, so phases sent one after another belong to one touch.
  void Finger(TouchPhase phase, Vec2 point) { Send(TouchEvent{1, phase, OnScreen(point)}); }
  void Hit(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
  }
  // Empties the list as well, so a second call returns only what came after the first.
  static std::vector<std::string> Heard() { return std::exchange(Spy::heard(), {}); }
};

}  // namespace engine
