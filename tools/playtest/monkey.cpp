// Random input from every device, and the way back from wherever it has led.
#include <iterator>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"
#include "playtest/player.h"

namespace play {
namespace {

constexpr Key kKeys[] = {Key::Return, Key::Space, Key::Escape, Key::R, Key::B,
                         Key::M,      Key::Tab,   Key::P,      Key::T, Key::Left,
                         Key::Up,     Key::Down,  Key::Right};

class Monkey {
 public:
  Monkey(Player& player, int seed) : player_(player), random_(static_cast<uint64_t>(seed)) {}

  // Presses and releases are separate acts, so that devices get in each other's way.
  void Act() {
    // Twelve equal chances: three for a click, two for any pad input, and one for each of the
    // other acts.
    switch (Below(12)) {
      case 0:
      case 1:
      case 2: return Click();
      case 3: return player_.Post(MouseMoveEvent{Point()});
      case 4:
        return player_.Post(
            MouseButtonEvent{static_cast<MouseButton>(Below(5) % 3), Below(2) == 0});
      case 5: return Touch();
      case 6: return Tap(kKeys[Below(std::size(kKeys))]);
      case 7: return Tap(PadInput::FaceBottom);
      case 8:
      case 9: return Tap(static_cast<PadInput>(Below(static_cast<int>(PadInput::Count))));
      case 10:
        // One tilt in three lets the stick go back to the centre.
        return Tilt(Below(3) == 0 ? Vec2()
                                  : Vec2(random_.Range(-1.f, 1.f), random_.Range(-1.f, 1.f)));
      default: return player_.Post(WheelEvent{random_.Range(-3.f, 3.f)});
    }
  }

  // Ends whatever `Act` may have left held: three mouse buttons, the finger if it is down, and the
  // left stick.
  void LetGo() {
    for (int i = 0; i < 3; ++i) player_.Post(MouseButtonEvent{static_cast<MouseButton>(i), false});
    if (std::exchange(touching_, false)) player_.Post(TouchEvent{0, TouchPhase::Ended, Point()});
    Tilt({});
  }

  // From 0 up to but not including `limit`, so it can serve as an index.
  int Below(int limit) { return random_.Range(0, limit); }

 private:
  // Mostly on something, since blind luck would seldom hit a small thing.
  Vec2 Point() {
    const std::vector<Ref<Collider>> colliders = Scenes::FindAll<Collider>();
    // One point in four, or any point when there are no colliders, is taken from the whole screen.
    if (colliders.empty() || Below(4) == 0) {
      return {random_.Range(0.f, Screen::Size().x), random_.Range(0.f, Screen::Size().y)};
    }
    const Collider& collider = *colliders[Below(static_cast<int>(colliders.size()))];
    return Picking::ToScreen(collider.Owner(), collider.Bounds().Center());
  }

  void Click() {
    player_.Post(MouseMoveEvent{Point()});
    for (const bool down : {true, false}) player_.Post(MouseButtonEvent{MouseButton::Left, down});
  }

  void Touch() {
    // Keeps to an order a real finger could produce: a touch begins only when none is down, then
    // moves or ends with equal chance.
    const TouchPhase phase = !touching_      ? TouchPhase::Began
                             : Below(2) == 0 ? TouchPhase::Moved
                                             : TouchPhase::Ended;
    touching_ = phase != TouchPhase::Ended;
    player_.Post(TouchEvent{0, phase, Point()});
  }

  void Tap(Key key) {
    for (const bool down : {true, false}) player_.Post(KeyEvent{key, down});
  }

  void Tap(PadInput input) {
    player_.SetPad(input, 1);
    // The pad is held for a frame between press and release, while a key's two events are posted
    // together.
    player_.Frames();
    player_.SetPad(input, 0);
  }

  void Tilt(Vec2 way) {
    player_.SetPad(PadInput::LeftX, way.x);
    player_.SetPad(PadInput::LeftY, way.y);
  }

  Player& player_;
  Random random_;
  bool touching_ = false;
};

// A game that has quit counts as free, so backing out also ends there.
bool IsFree(Player& player) {
  const auto holds = [&player](const char* condition) { return Holds(player, Words(condition)); };
  if (holds("quit") || holds("control")) return true;
  return holds("lit") && (holds("page Menu") || holds("page Secret"));
}

}  // namespace

void DoBackOut(Player& player) {
  constexpr int kSeconds = 240;
  for (int second = 0; !IsFree(player); ++second) {
    // After 240 presses the ordinary check takes over, so its outcome becomes that of the step.
    if (second == kSeconds) return player.Do("expect control");
    // Some things can only be confirmed.
    player.Do(second % 10 == 9 ? "pad a" : "pad b");
    player.Wait(1);
  }
}

void DoMonkey(Player& player, Words& words) {
  Monkey monkey(player, RoundToInt(words.TakeNumber()));
  // Ten seconds make 600 frames to spend on pauses.
  for (int left = RoundToInt(words.TakeNumber() / Player::kFrame); left > 0;) {
    if (player.HasQuit()) player.Restart();
    monkey.Act();
    // One pause in eight may last up to 90 frames, the others up to 15, which gives slower things
    // a chance to finish.
    const int pause = 1 + monkey.Below(monkey.Below(8) == 0 ? 90 : 15);
    player.Frames(pause);
    left -= pause;
  }
  // Must come before `LetGo`, because events posted without a run are dropped.
  if (player.HasQuit()) player.Restart();
  monkey.LetGo();
  player.Frames(5);
}

}  // namespace play
