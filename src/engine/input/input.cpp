/*
 * Collects device events in one queue and turns them, frame by frame, into the state that the rest
 * of the engine asks for. BeginFrame ages the old state, lets the window fill the queue and
 * applies events in order until one answers false; that one and those behind it stay queued. It
 * then merges the pads, raises the notices about a change of pad or source, and runs the gestures
 * last. The questions about controls compare `now` with `previous`, so they hold still between two
 * calls of BeginFrame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

// A stick must move this far to make its pad the one in use; a drifting one does not.
constexpr float kDeliberatePush = 0.5f;

// Each Apply takes one event in, or answers false to leave it and all after it for the next frame.
struct State {
  std::vector<InputEvent> queue;
  ControlState now;
  ControlState previous;
  std::bitset<256> repeated;
  // Moved by the mouse alone, while `pointer` follows the mouse and the fingers alike.
  Vec2 mouse;
  Vec2 pointer;
  bool mouseMoved = false;
  float wheel = 0;
  std::vector<Touch> touches;
  std::vector<int64_t> fingers;  // the device's number for each of `touches`
  bool multiTouch = true;
  std::string typed;
  std::string composition;
  std::vector<Gamepad> pads;
  // Inputs that crossed kDeliberatePush this frame. The bits are shared by all pads, so the same
  // button on two pads changes in two different frames.
  std::bitset<static_cast<size_t>(PadInput::Count)> padButtonsChanged;
  // An id and not a pointer, as attaching or detaching a pad can move the others in `pads`.
  std::optional<int> activePad;
  InputSource source = InputSource::None;

  // Null for an unknown id and also for an empty one, which equals no pad's number.
  Gamepad* FindPad(std::optional<int> id) {
    auto found = std::find_if(pads.begin(), pads.end(), [&](auto& pad) { return pad.Id() == id; });
    return found == pads.end() ? nullptr : &*found;
  }

  // Has to run before a new event is applied: `previous` must hold the finished state of the last
  // frame. Held keys and buttons carry over, while wheel, typed text and repeats start from
  // nothing.
  void ForgetLastFrame() {
    previous = now;
    repeated.reset();
    padButtonsChanged.reset();
    mouseMoved = false;
    wheel = 0;
    typed.clear();
    for (Gamepad& pad : pads) pad.BeginFrame();
    // Runs backwards, so that erasing an entry does not shift those still to be looked at.
    // `touches` and `fingers` must lose the same index to stay matched. An ended touch is thus
    // seen for one frame.
    for (size_t i = touches.size(); i-- > 0;) {
      if (touches[i].phase == TouchPhase::Ended) {
        touches.erase(touches.begin() + i);
        fingers.erase(fingers.begin() + i);
      } else {
        touches[i].phase = TouchPhase::Stationary;
      }
    }
  }

  // Built anew from the strongest value of each control, so a button released on one pad still
  // counts as held while another pad holds it.
  void MergePads() {
    now.pad = {};
    for (const Gamepad& pad : pads) {
      for (size_t i = 0; i < now.pad.size(); ++i)
        now.pad[i] = std::max(now.pad[i], pad.Values()[i]);
    }
  }

  bool Apply(const KeyEvent& event) {
    const size_t key = static_cast<size_t>(event.key);
    // With "a" typed and then Backspace pressed, the Backspace waits a frame; by then
    // ForgetLastFrame has cleared the text and lets it in.
    if (event.down && !typed.empty()) return false;  // keeps typing and editing keys in order
    if (event.repeat) {
      repeated[key] = true;
      return true;
    }
    // The key has already changed in this frame. Down, up and down again in one batch therefore
    // take three frames.
    if (now.keys[key] != previous.keys[key]) return false;
    now.keys[key] = event.down;
    if (event.down) source = InputSource::Keyboard;
    return true;
  }

  bool Apply(const MouseMoveEvent& event) {
    // Asked before the click test, so a move that changes nothing does not hold up the queue.
    if (event.position == mouse) return true;
    if (now.mouseButtons != previous.mouseButtons) return false;  // a click keeps its place
    mouse = pointer = event.position;
    mouseMoved = true;
    return true;
  }

  bool Apply(const MouseButtonEvent& event) {
    const size_t button = static_cast<size_t>(event.button);
    if (now.mouseButtons[button] != previous.mouseButtons[button]) return false;
    now.mouseButtons[button] = event.down;
    // Brings the pointer back from wherever a finger left it.
    pointer = mouse;
    if (event.down) source = InputSource::Mouse;
    return true;
  }

  bool Apply(const WheelEvent& event) {
    wheel += event.steps;
    return true;
  }

  bool Apply(const TouchEvent& event) {
    const size_t index = std::find(fingers.begin(), fingers.end(), event.finger) - fingers.begin();
    // A finger not on the list can only begin. Its other events are taken and dropped, which is
    // how a touch refused by BeginTouch stays ignored until it lifts.
    if (index == fingers.size()) return event.phase != TouchPhase::Began || BeginTouch(event);
    Touch& touch = touches[index];
    // A touch shows its start for a whole frame before it moves or ends. One that has ended waits
    // too, in case the device uses its number again before the entry is erased.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) return false;
    touch.phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    touch.position = pointer = event.position;
    return true;
  }

  // Gives the finger the lowest free number: with 0 and 2 in use it gets 1.
  bool BeginTouch(const TouchEvent& event) {
    for (const Touch& touch : touches) {
      if (touch.phase == TouchPhase::Ended) return false;  // its number is about to come free
    }
    // Answers true, as the event is dealt with; false would block the queue for as long as the
    // first finger stays down.
    if (!multiTouch && !touches.empty()) return true;
    int id = 0;
    while (std::any_of(touches.begin(), touches.end(), [&](auto& t) { return t.id == id; })) ++id;
    touches.push_back({id, TouchPhase::Began, event.position});
    fingers.push_back(event.finger);
    pointer = event.position;
    source = InputSource::Touch;
    return true;
  }

  bool Apply(const TextEvent& event) {
    typed += event.text;
    composition.clear();
    return true;
  }

  bool Apply(const CompositionEvent& event) {
    composition = event.text;
    return true;
  }

  bool Apply(const PadAttachEvent& event) {
    if (FindPad(event.pad)) return true;
    pads.emplace_back(event.pad, event.family, event.name);
    // The first pad becomes the active one without a press, but the source stays as it was.
    if (!activePad) activePad = event.pad;
    // Listeners run in the middle of the queue, before MergePads. The pointer leads into `pads`
    // and holds only until that list changes.
    Input::On_PadAttached().Raise(&pads.back());
    return true;
  }

  bool Apply(const PadDetachEvent& event) {
    const Gamepad* found = FindPad(event.pad);
    if (!found) return true;
    // Copied before the erase, which overwrites or destroys the entry, so that listeners can still
    // look at the pad that left.
    const Gamepad gone = *found;
    pads.erase(pads.begin() + (found - pads.data()));
    if (activePad == event.pad) {
      // The last pad in the list takes over.
      activePad = pads.empty() ? std::nullopt : std::optional(pads.back().Id());
      if (!activePad && source == InputSource::Pad) source = InputSource::None;
    }
    Input::On_PadDetached().Raise(&gone);
    return true;
  }

  bool Apply(const PadEvent& event) {
    Gamepad* pad = FindPad(event.pad);
    if (!pad) return true;
    const bool pushed = std::abs(event.value) > kDeliberatePush;
    // Only crossing the threshold, in either direction, is limited to once a frame. A stick going
    // from 0.1 over 0.3 to 0.4 is taken in at once, but a button going from 0 to 1 and back to 0
    // needs two frames.
    if (pushed != (std::abs(pad->Reading(event.input)) > kDeliberatePush)) {
      // `auto` gives the bitset's reference to the bit, so the assignment below writes into
      // padButtonsChanged. A bool would be a mere copy.
      auto changed = padButtonsChanged[static_cast<size_t>(event.input)];
      if (changed) return false;
      changed = true;
    }
    pad->SetReading(event.input, event.value);
    if (pushed) {
      activePad = event.pad;
      source = InputSource::Pad;
    }
    return true;
  }

  bool Apply(const FocusEvent& event) {
    Application::SetFocus(event.focused);
    return true;
  }

  bool Apply(const QuitEvent&) {
    Application::Quit();
    return true;
  }
};

PerRun<State> state;

// The highest value among keys, which are 0 or 1, and pad controls.
float Strongest(auto... controls) { return std::max({Input::Controls().Value(controls)...}); }

}  // namespace

void Input::Post(InputEvent event) { state().queue.push_back(std::move(event)); }
bool Input::HasQueuedEvents() { return !state().queue.empty(); }

void Input::BeginFrame() {
  State& input = state();
  // Remembered here so that several changes within one batch raise a single notice at the end.
  const InputSource oldSource = input.source;
  const std::optional<int> oldPad = input.activePad;

  input.ForgetLastFrame();
  Window::Current().Poll(input.queue);
  size_t taken = 0;
  // The size is read anew each time round, so an event posted by a listener can still be taken in
  // this frame.
  for (; taken < input.queue.size(); ++taken) {
    const InputEvent next = input.queue[taken];  // a copy, as a listener may post more
    if (!std::visit([&](const auto& event) { return input.Apply(event); }, next)) break;
  }
  input.queue.erase(input.queue.begin(), input.queue.begin() + taken);
  // Needed after the events, which change the single pads only, and before the notices, whose
  // listeners may ask for the controls.
  input.MergePads();

  const bool padChanged = input.activePad != oldPad;
  if (padChanged) On_ActivePadChanged().Raise(ActivePad());
  // A change of pad matters to the source only while a pad is the source: losing one during play
  // on the keyboard raises no notice here.
  if (input.source != oldSource || (padChanged && input.source == InputSource::Pad)) {
    On_SourceChanged().Raise(input.source);
  }
  Gestures::Recognise();
}

const ControlState& Input::Controls() { return state().now; }
const ControlState& Input::PreviousControls() { return state().previous; }

bool Input::KeyDownOrRepeated(Key key) {
  return KeyDown(key) || state().repeated[static_cast<size_t>(key)];
}

Vec2 Input::MousePosition() { return state().mouse; }
bool Input::MouseMoved() { return state().mouseMoved; }
float Input::Wheel() { return state().wheel; }

const std::vector<Touch>& Input::Touches() { return state().touches; }
void Input::SetMultiTouch(bool on) { state().multiTouch = on; }
Vec2 Input::PointerPosition() { return state().pointer; }

const std::string& Input::TypedText() { return state().typed; }
const std::string& Input::Composition() { return state().composition; }

// Opposite directions cancel: Left and Right together give 0, and a half-pushed stick with the
// same d-pad direction gives 1. An unknown name is logged and counts as 0.
float Input::RawAxis(std::string_view name) {
  using enum PadControl;
  if (name == "Vertical") {
    return Strongest(Key::Up, Key::W, LeftStickUp, DPadUp) -
           Strongest(Key::Down, Key::S, LeftStickDown, DPadDown);
  }
  if (name == "Horizontal") {
    return Strongest(Key::Right, Key::D, LeftStickRight, DPadRight) -
           Strongest(Key::Left, Key::A, LeftStickLeft, DPadLeft);
  }
  Log::Error("没有输入轴“{}”", name);
  return 0;
}

const Gamepad* Input::ActivePad() { return state().FindPad(state().activePad); }
InputSource Input::LastSource() { return state().source; }

}  // namespace engine
