/*
 * Polls mouse, touches and controller in the input phase and tells the components of the object
 * concerned. One dispatcher keeps the state for all cameras, and only the camera enabled longest
 * polls it. `Deliver` brings a pointer's position and the object under it up to date, then
 * presses, moves or releases it; `current` is set only meanwhile. Objects that went inactive lose
 * the hover and selection at the end of the poll, where the tooltip is settled too.
 */
#include "engine/ui/event_camera.h"

#include <array>
#include <map>
#include <utility>

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/overlay.h"
#include "engine/ui/key_navigation.h"
#include "engine/ui/picking.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

// How far a press must travel to become a drag, as a share of the screen's height.
constexpr float kMouseDragDistance = 10.f / 1080;
constexpr float kTouchDragDistance = 20.f / 1080;
constexpr double kDoubleClickSeconds = 0.35;
constexpr double kTooltipSeconds = 1;
constexpr float kDeliberatePush = 0.5f;

template <class... Params, class... Args>
void Tell(Ref<Object> object, void (PointerHandler::*event)(Params...), Args... args) {
  if (!object) return;
  for (const Ref<Component>& component : object->GetAll<Component>()) {
    const Ref<PointerHandler> handler = component.As<PointerHandler>();
    // Checked just before each call, so a handler that an earlier one has disabled is not told.
    if (handler && component->ActiveAndEnabled()) Guarded([&] { ((*handler).*event)(args...); });
  }
}

// Tells the object, and the nearest one above it that hears its children.
template <class... Params, class... Args>
void TellUpwards(Ref<Object> object, void (PointerHandler::*event)(Params...), Args... args) {
  Tell(object, event, args...);
  for (Ref<Object> above = object ? object->Parent() : nullptr; above; above = above->Parent()) {
    for (const Ref<PointerHandler>& handler : above->GetAll<PointerHandler>()) {
      // All active handlers on that object are told, and nothing further up.
      if (handler->HearsChildren()) return Tell(above, event, args...);
    }
  }
}

bool ControllerWasPressed() {
  const ControlState &now = Input::Controls(), &before = Input::PreviousControls();
  for (size_t i = 0; i < now.pad.size(); ++i) {
    // Only crossing the threshold counts: 0.4 to 0.6 does, 0.6 to 0.7 does not. A slightly
    // drifting stick thus leaves the control scheme alone.
    if (now.pad[i] > kDeliberatePush && before.pad[i] <= kDeliberatePush) return true;
  }
  return (now.keys & ~before.keys).any();
}

class Dispatcher {
 public:
  void PollMouse(bool allowed);
  void PollTouches(bool allowed);
  void PollController();
  void PollHover();
  void Hover(Ref<Object> object);

  std::vector<Ref<EventCamera>> cameras;
  Pointer* current = nullptr;
  Vec2 lastPosition;
  ControlScheme scheme = Device::IsMobile() ? ControlScheme::Touch : ControlScheme::Mouse;
  Ref<Object> hovered, selected;
  // While false, a mouse at rest does not take the hover back from a touch, the controller or
  // `SetHovered`.
  bool mouseOwnsHover = false;

 private:
  void Deliver(Pointer& pointer, Vec2 position, bool down, bool allowed);
  void Press(Pointer& pointer);
  void Move(Pointer& pointer, Vec2 delta, Ref<Object> wasOver);
  void Release(Pointer& pointer, bool mayClick);
  void ShowTooltip(bool show);
  bool AnyDown() const;

  std::array<Pointer, 3> buttons_;
  std::map<int, Pointer> fingers_;
  Ref<Object> lastClicked_;
  double lastClickTime_ = 0;
  double restingSince_ = 0;
  bool tooltipShown_ = false;
};

PerRun<Dispatcher> dispatcher;

bool Dispatcher::AnyDown() const {
  return buttons_[0].down || buttons_[1].down || buttons_[2].down || !fingers_.empty();
}

void Dispatcher::PollMouse(bool allowed) {
  const Vec2 position = Input::MousePosition();
  const bool used = Input::MouseMoved() || Input::Wheel() != 0 ||
                    Input::Controls().mouseButtons != Input::PreviousControls().mouseButtons;
  if (allowed && used) {
    scheme = ControlScheme::Mouse;
    mouseOwnsHover = true;
    lastPosition = position;
    restingSince_ = Time::UnscaledNow();
  }
  // Held still while anything is pressed, so dragging across other objects does not hover them.
  if (mouseOwnsHover && !AnyDown()) Hover(allowed ? Picking::At(position) : nullptr);
  if (allowed && Input::Wheel() != 0) {
    TellUpwards(Picking::At(position), &PointerHandler::OnScroll, Input::Wheel());
  }
  for (int i = 0; i < 3; ++i) {
    const auto button = static_cast<MouseButton>(i);
    Pointer& pointer = buttons_[i];
    pointer.id = Pointer::kLeftMouse - i;
    // One already down is delivered even when the mouse is not allowed, so that it can let go.
    if (pointer.down || (allowed && Input::MouseDown(button))) {
      Deliver(pointer, position, Input::MouseHeld(button), allowed);
    }
  }
}

void Dispatcher::PollTouches(bool allowed) {
  std::map<int, Touch> touches;
  for (const Touch& touch : Input::Touches()) {
    touches[touch.id] = touch;
    // A finger that came down while touches were not allowed is not picked up later.
    if (!allowed || touch.phase != TouchPhase::Began) continue;
    fingers_[touch.id].id = touch.id;
    scheme = ControlScheme::Touch;
    mouseOwnsHover = false;
    Hover(nullptr);
  }
  for (auto& [id, finger] : fingers_) {
    const auto touch = touches.find(id);
    if (touch == touches.end()) {
      // The touch is gone from the input, so its finger is released where it was last seen,
      // without a click.
      Deliver(finger, finger.position, false, false);
    } else {
      Deliver(finger, touch->second.position, touch->second.phase != TouchPhase::Ended, allowed);
    }
  }
  // A new finger was pressed by its first delivery and stays; only released ones go.
  std::erase_if(fingers_, [](const auto& finger) { return !finger.second.down; });
}

// A pointer that is no longer allowed lets go of what it holds, without a click.
void Dispatcher::Deliver(Pointer& pointer, Vec2 position, bool down, bool allowed) {
  const Vec2 delta = position - pointer.position;
  const Ref<Object> wasOver = std::exchange(pointer.over, Picking::At(position));
  lastPosition = pointer.position = position;
  current = &pointer;
  if (!pointer.down) {
    // `down` is not asked here: a click shorter than one poll still gives a press now and its
    // release in the next.
    Press(pointer);
  } else {
    if (allowed) Move(pointer, delta, wasOver);
    if (!down || !allowed) Release(pointer, allowed);
  }
  current = nullptr;
}

void Dispatcher::Press(Pointer& pointer) {
  pointer.down = true;
  pointer.pressPosition = pointer.position;
  pointer.pressed = pointer.over;
  ShowTooltip(false);
  Tell(pointer.pressed, &PointerHandler::OnPress, true);
  // After `OnPress`, which may have captured another object. A press on nothing clears the
  // selection.
  EventCamera::SetSelected(pointer.pressed);
}

void Dispatcher::Move(Pointer& pointer, Vec2 delta, Ref<Object> wasOver) {
  if (!pointer.dragging) {
    const float least = pointer.id < 0 ? kMouseDragDistance : kTouchDragDistance;
    // Counts from the press until the drag begins, so the first `OnDrag` makes up for the
    // threshold. On a screen 1080 high, a mouse 6 pixels away does nothing; at 12 the drag starts
    // and reports all 12.
    delta = pointer.position - pointer.pressPosition;
    if (delta.Length() < least * Screen::Size().y) return;
    pointer.dragging = true;
    // Handlers of the start see the point that was grabbed, not where the pointer is by now.
    lastPosition = pointer.pressPosition;
    TellUpwards(pointer.pressed, &PointerHandler::OnDragStart);
    lastPosition = pointer.position;
  }
  // `pressed` is read again here because `OnDragStart` may have captured another object.
  if (delta != Vec2{}) TellUpwards(pointer.pressed, &PointerHandler::OnDrag, delta);
  if (wasOver == pointer.over) return;
  Tell(wasOver, &PointerHandler::OnDragOut);
  Tell(pointer.over, &PointerHandler::OnDragOver);
}

void Dispatcher::Release(Pointer& pointer, bool mayClick) {
  // Kept aside, so a capture made by these handlers does not change who hears the rest.
  const Ref<Object> pressed = pointer.pressed;
  if (pointer.dragging) {
    Tell(pointer.over, &PointerHandler::OnDragOut);
    TellUpwards(pressed, &PointerHandler::OnDragEnd);
  }
  Tell(pressed, &PointerHandler::OnPress, false);
  if (pointer.dragging) {
    if (pressed && pointer.over != pressed) Tell(pointer.over, &PointerHandler::OnDrop, pressed);
  } else if (mayClick && pressed) {
    const double now = Time::UnscaledNow();
    const bool twice = pressed == lastClicked_ && now - lastClickTime_ < kDoubleClickSeconds;
    // Forgotten after a double click: of clicks at 0, 0.2 and 0.4 seconds the second is double and
    // the third starts anew.
    lastClicked_ = twice ? nullptr : pressed;
    lastClickTime_ = now;
    Tell(pressed, &PointerHandler::OnClick);
    if (twice) Tell(pressed, &PointerHandler::OnDoubleClick);
  }
  // Cleared last, since handlers such as `Button::OnDragOut` still ask what is pressed.
  pointer.pressed = nullptr;
  pointer.down = pointer.dragging = false;
}

void Dispatcher::PollController() {
  // A held mouse button or finger shuts out keys, stick and navigation.
  if (AnyDown()) return;
  if (ControllerWasPressed()) {
    scheme = ControlScheme::Controller;
    mouseOwnsHover = false;
  }
  const ControlState& now = Input::Controls();
  const auto pressedKeys = now.keys & ~Input::PreviousControls().keys;
  for (size_t key = 0; pressedKeys.any() && key < pressedKeys.size(); ++key) {
    // Looked up for each key, as the one before may have moved the selection.
    if (pressedKeys[key]) Tell(selected ? selected : hovered, &PointerHandler::OnKey, Key(key));
  }
  const Vec2 stick{now.Value(PadControl::RightStickRight) - now.Value(PadControl::RightStickLeft),
                   now.Value(PadControl::RightStickUp) - now.Value(PadControl::RightStickDown)};
  if (stick != Vec2{}) Tell(hovered, &PointerHandler::OnPan, stick * Time::UnscaledDelta());
  KeyNavigation::Poll();
}

void Dispatcher::PollHover() {
  if (hovered && !hovered->ActiveInHierarchy()) Hover(nullptr);
  // No event is sent, as `Tell` would skip the components of an inactive object anyway.
  if (selected && !selected->ActiveInHierarchy()) selected = nullptr;
  ShowTooltip(hovered && !AnyDown() && Time::UnscaledNow() - restingSince_ >= kTooltipSeconds);
}

void Dispatcher::ShowTooltip(bool show) {
  if (std::exchange(tooltipShown_, show) != show) Tell(hovered, &PointerHandler::OnTooltip, show);
}

void Dispatcher::Hover(Ref<Object> object) {
  if (object == hovered) return;
  // Before `hovered` changes, so that the old object is the one told.
  ShowTooltip(false);
  restingSince_ = Time::UnscaledNow();
  Tell(std::exchange(hovered, object), &PointerHandler::OnHover, false);
  // The old object's handler may have moved the hover on; then this one is not told.
  if (object == hovered) Tell(object, &PointerHandler::OnHover, true);
}

}  // namespace

void EventCamera::Describe(Type<EventCamera>& type) {
  type.Extends<Component>()
      .Field("useMouse", &EventCamera::useMouse)
      .Field("useTouch", &EventCamera::useTouch);
}

Ref<EventCamera> EventCamera::Main() {
  return dispatcher().cameras.empty() ? nullptr : dispatcher().cameras.front();
}

const Pointer* EventCamera::Current() { return dispatcher().current; }
int EventCamera::TouchId() { return Current() ? Current()->id : Pointer::kLeftMouse; }
Vec2 EventCamera::LastPosition() { return dispatcher().lastPosition; }
ControlScheme EventCamera::Scheme() { return dispatcher().scheme; }
Ref<Object> EventCamera::Hovered() { return dispatcher().hovered; }
Ref<Object> EventCamera::Selected() { return dispatcher().selected; }

void EventCamera::Capture(Ref<Object> object) {
  // Later drag, release and click events of this pointer go to `object`. Outside an event there is
  // no pointer and nothing happens.
  if (Pointer* pointer = dispatcher().current) pointer->pressed = object;
}

void EventCamera::SetHovered(Ref<Object> object) {
  if (object == Hovered()) return;
  dispatcher().mouseOwnsHover = false;
  dispatcher().Hover(object);
}

void EventCamera::SetSelected(Ref<Object> object) {
  if (object == Selected()) return;
  Tell(std::exchange(dispatcher().selected, object), &PointerHandler::OnSelect, false);
  if (object == Selected()) Tell(object, &PointerHandler::OnSelect, true);
}

void EventCamera::WhenEnabled() {
  dispatcher().cameras.push_back(this);
  ListenWhileEnabled(Frame::On(Phase::Input), &EventCamera::Poll);
}

void EventCamera::WhenDisabled() { std::erase(dispatcher().cameras, this); }

void EventCamera::Poll() {
  if (Main() != this) return;
  // Polled even when not allowed, so that held pointers are released.
  dispatcher().PollMouse(useMouse && !Overlay::HasPointer());
  dispatcher().PollTouches(useTouch && !Overlay::HasPointer());
  dispatcher().PollController();
  dispatcher().PollHover();
}

}  // namespace engine
