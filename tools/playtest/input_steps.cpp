// The steps that work mouse, finger, keyboard and pad. All of it enters as the window's events do.
#include <algorithm>
#include <map>

#include "engine/navigation/navigation_map.h"
#include "engine/physics/collider.h"
#include "engine/ui/picking.h"
#include "gameplay/actors/hero.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/areas/hint_animation.h"
#include "gameplay/level/level_control.h"
#include "gameplay/level/object_control.h"
#include "input_ui/navigation.h"
#include "playtest/targets.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace play {
namespace {

using namespace game;

// The left mouse button, another one, or a finger.
struct Hand {
  // A mouse reports its moves with the button up or down. A finger that is not down sends nothing:
  // the point is only remembered, and Press then begins the touch there.
  void MoveTo(Vec2 point) {
    at = point;
    if (!finger) player.Post(MouseMoveEvent{at});
    if (finger && down) player.Post(TouchEvent{0, TouchPhase::Moved, at});
    player.Frames();
  }
  // The touch event carries the point but the mouse button event does not, so a mouse has to be
  // moved to its place before it is pressed.
  void Press(bool pressed) {
    down = pressed;
    if (finger) player.Post(TouchEvent{0, pressed ? TouchPhase::Began : TouchPhase::Ended, at});
    if (!finger) player.Post(MouseButtonEvent{button, pressed});
    player.Frames(2);
  }
  // The start is copied first because MoveTo overwrites `at`. With 12 frames, the third step lies
  // a quarter of the way along and the twelfth at the end.
  void Glide(Vec2 to, int frames) {
    const Vec2 from = at;
    for (int i = 1; i <= frames; ++i)
      MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }

  Player& player;
  bool finger = false;
  MouseButton button = MouseButton::Left;
  Vec2 at;
  bool down = false;
};

Hand MainHand(Player& player) { return {player, player.byTouch}; }

// A Hand lasts for one step only, so `hold`, `move` and `release` share their place through
// player.heldAt. This one starts out as already down, without which a finger's MoveTo would send
// no event.
Hand HoldingHand(Player& player) {
  return {player, player.byTouch, MouseButton::Left, player.heldAt, true};
}

void Click(Hand hand, Words& words) {
  hand.MoveTo(AwaitPoint(hand.player, words.Take()));
  hand.Press(true);
  hand.Press(false);
}

// What is dropped on need not take the pointer, and may be covered until the drag has begun. An
// area is aimed at where a tap on its thing leads, since its shape can be far from a box.
Vec2 DropPoint(Player& player, const std::string& target) {
  if (!target.starts_with('@')) return AwaitPoint(player, target);
  const Ref<Object> object = AwaitObject(player, target);
  const Ref<Collider> collider = object->Get<Collider>();
  // A collider without a ControlArea is aimed at by the centre of its bounds. Anything else is
  // aimed at by its own position.
  const bool box = collider && !object->Get<ControlArea>();
  return Picking::ToScreen(*object, box ? collider->Bounds().Center() : object->Position().xy());
}

// `drag a b c` presses on a, passes over b and lets go on c. Each target is looked up only when
// its turn comes, with the button already down, so it may be something that the drag itself brings
// up.
void Drag(Hand hand, Words& words) {
  hand.MoveTo(AwaitPoint(hand.player, words.Take()));
  hand.Press(true);
  do {
    hand.Glide(DropPoint(hand.player, words.Take()), 12);
    hand.player.Frames(2);
  } while (!words.Empty());
  hand.Press(false);
}

Vec2 TakeDirection(Words& words) {
  static const std::map<std::string, Vec2> kWays{
      {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
  const auto way = kWays.find(words.Take());
  if (way == kWays.end()) throw Failure("expected left, right, up or down");
  return way->second;
}

void Swipe(Player& player, Words& words) {
  // Always a finger, even when the other steps use the mouse.
  Hand hand{player, true};
  hand.MoveTo(AwaitPoint(player, words.Take()));
  hand.Press(true);
  // A sixth of the screen's height whichever way it goes: on a screen 1080 high, 180 pixels in six
  // moves of 30.
  hand.Glide(hand.at + TakeDirection(words) * (Screen::Size().y / 6), 6);
  hand.Press(false);
}

// The time is optional at the end of a line; without it a press lasts two frames.
float TakeHold(Words& words) { return words.Empty() ? 2 * Player::kFrame : words.TakeNumber(); }

void PressKey(Player& player, Words& words) {
  // Peek leaves the word in place so that the failure can quote it. It is taken once it is known
  // to be a key.
  const std::optional<Key> key = KeyNamed(words.Peek());
  if (!key) throw Failure(fmt::format("there is no key '{}'", words.Peek()));
  words.Take();
  player.Post(KeyEvent{*key, true});
  player.Wait(TakeHold(words));
  player.Post(KeyEvent{*key, false});
  player.Frames(2);
}

// The frames after the release let the game see the button up before another press follows.
void PressPad(Player& player, PadInput input, float seconds) {
  player.SetPad(input, 1);
  player.Wait(seconds);
  player.SetPad(input, 0);
  player.Frames(2);
}

void Pad(Player& player, Words& words) {
  const std::optional<PadInput> input = PadInputNamed(words.Peek());
  if (!input) throw Failure(fmt::format("a pad has no '{}'", words.Peek()));
  words.Take();
  PressPad(player, *input, TakeHold(words));
}

void Plug(Player& player, Words& words) {
  static const std::map<std::string, PadFamily> kFamilies{{"none", PadFamily::None},
                                                          {"xbox", PadFamily::Xbox},
                                                          {"playstation", PadFamily::PlayStation},
                                                          {"switch", PadFamily::Switch}};
  const auto family = kFamilies.find(words.Take());
  if (family == kFamilies.end()) throw Failure("expected xbox, playstation, switch or none");
  player.PlugPad(family->second);
}

// The stick stays where it is put, so whoever tilts it has to call this again with an empty vector
// to centre it.
void Tilt(Player& player, bool right, Vec2 way) {
  player.SetPad(right ? PadInput::RightX : PadInput::LeftX, way.x);
  player.SetPad(right ? PadInput::RightY : PadInput::LeftY, way.y);
}

void Stick(Player& player, Words& words) {
  // TakeIf takes the word only if it matches, so a `left` is still there for the second test.
  const bool right = words.TakeIf("right");
  if (!right && !words.TakeIf("left")) throw Failure("expected left or right");
  // Separate declarations keep x before y; as two arguments of one call, the order of taking them
  // would be unspecified.
  const float x = words.TakeNumber(), y = words.TakeNumber();
  Tilt(player, right, {x, y});
  player.Wait(words.TakeNumber());
  Tilt(player, right, {});
  player.Frames(2);
}

// The first press of the shortest way from the hovered item to one on or inside `goal`.
std::optional<PadInput> FirstPressTowards(const Object& goal) {
  using Item = Ref<ZubNavigationItem>;
  // Both the queue of a breadth-first search and the record of what it has met. Each item carries
  // the first press of the way that led to it; the hovered one, where the search starts, has none.
  std::vector<std::pair<Item, std::optional<PadInput>>> reached;
  if (const Item hovered = ZubNavigationControl::CurrentHoverItem())
    reached.emplace_back(hovered, std::nullopt);
  for (size_t i = 0; i < reached.size(); ++i) {
    // A copy, since the emplace_back below may move the vector's contents and leave a reference
    // dangling.
    const auto here = reached[i];
    // For the hovered item itself this is empty, just as when no way exists. Focus tells them
    // apart by testing for arrival before it asks.
    if (here.first->Owner().IsInside(goal)) return here.second;
    const std::pair<Item, PadInput> ways[] = {{here.first->GetLeft(), PadInput::DPadLeft},
                                              {here.first->GetRight(), PadInput::DPadRight},
                                              {here.first->GetUp(), PadInput::DPadUp},
                                              {here.first->GetDown(), PadInput::DPadDown}};
    for (const auto& way : ways) {
      const auto same = [&](const auto& known) { return known.first == way.first; };
      if (ZubNavigationItem::IsActive(way.first) &&
          std::none_of(reached.begin(), reached.end(), same)) {
        // Neighbours of the first item get their own direction and later ones inherit it. If the
        // goal lies right and then down, the item on the right gets DPadRight, the goal below it
        // keeps that, and DPadRight is returned.
        reached.emplace_back(way.first, here.second.value_or(way.second));
      }
    }
  }
  return std::nullopt;
}

void Focus(Player& player, Words& words) {
  const Ref<Object> goal = AwaitObject(player, words.Take());
  const auto arrived = [&] {
    const Ref<ZubNavigationItem> hovered = ZubNavigationControl::CurrentHoverItem();
    return hovered && hovered->Owner().IsInside(*goal);
  };
  // A press may be ignored while something animates, so it is repeated for a while.
  for (int presses = 0; !arrived(); ++presses) {
    // Arrival is tested before this, so the hundredth press still counts if it gets there.
    if (presses == 100) throw Failure("the d-pad does not reach " + goal->Path());
    // The way is searched afresh for each press, from wherever the hover is by then. Down is
    // pressed when nothing is hovered or no way is known.
    PressPad(player, FirstPressTowards(*goal).value_or(PadInput::DPadDown), Player::kFrame);
  }
}

void AwaitControl(Player& player) {
  if (!player.WaitFor(Zub::ControlEnable, 10)) throw Failure("the hero cannot be moved");
}

// Steers along the walkable floor to the point of it that is nearest to the target.
void Walk(Player& player, Words& words) {
  AwaitControl(player);
  const std::string target = words.Take();
  // DropPoint answers in screen pixels, while the hero and the floor are measured in the world.
  const Vec2 wanted = ZubTool::GetWorldPos(DropPoint(player, target)).xy();
  const Ref<Hero> hero = LevelControl::instance()->CurrentHero();
  // More than a test: each time WaitFor asks, this also sets the stick for the next stretch, and
  // that is what moves the hero.
  const auto arrived = [&] {
    if (!hero || !Zub::ControlEnable()) return true;  // The walk has set something off.
    const WalkableArea& floor = NavigationMap::Current()->Area();
    // The path is sought between points of the floor, so a target or hero off it is first brought
    // to the nearest edge.
    const auto onFloor = [&](Vec2 point) {
      return floor.Contains(point) ? point : floor.ClosestEdgePoint(point);
    };
    const Vec2 at = hero->Owner().Position().xy();
    // Measured to the target's point on the floor, so something high on a wall is reached by
    // standing near the edge closest to it.
    if (Distance(onFloor(wanted), at) < 0.2f) return true;
    for (const Vec2 corner : floor.FindPath(onFloor(at), onFloor(wanted))) {
      const Vec2 way = corner - at;
      // A corner this close is where the hero already stands, and gives no direction to steer in.
      if (way.Length() < 0.02f) continue;
      // The hero ignores a slight tilt, and would press against an obstacle's edge for ever.
      Vec2 tilt = way.Normalized();
      // A way of (3, -0.4) normalizes to about (0.99, -0.13), and y then becomes -0.6. copysign
      // keeps the direction that abs removed.
      if (std::abs(way.y) > 0.01f) tilt.y = std::copysign(std::max(std::abs(tilt.y), 0.6f), way.y);
      Tilt(player, false, tilt);
      return false;
    }
    // No corner is left to steer to, which counts as having arrived.
    return true;
  };
  if (!player.WaitFor(arrived, 20)) throw Failure("the stick does not get the hero to " + target);
  Tilt(player, false, {});
  player.Frames(4);
}

// Runs a step as if a script had written these arguments.
void Do(void (*step)(Player&, Words&), Player& player, const std::string& arguments) {
  Words words(arguments);
  step(player, words);
}

// Taps one of a room's areas and, once the hero stands there, its own bubble. Where the bubble is
// open already, only the bubble.
void Use(Player& player, Words& words) {
  const std::string area = words.Take();
  AwaitControl(player);
  const Ref<Hero> hero = LevelControl::instance()->CurrentHero();
  const auto stands = [&] { return !hero || !hero->IsWalking(); };
  // Running out of time is not a failure here; the checks on the bubble below decide.
  player.WaitFor(stands, 20);
  const Ref<Object> zone = AwaitObject(player, area + "/Zone");
  const Ref<HintAnimation> hint = ObjectControl::instance()->GetOrCreateAnim(zone);
  // As long as it takes to open: one that closes meanwhile was never seen.
  if (hint->IsTurnOn()) player.Wait(0.25f);
  if (!hint->IsTurnOn()) {
    Words thing(area + "/Thing");
    Click(MainHand(player), thing);
    player.WaitFor(stands, 20);
  }
  if (!hint->IsTurnOn()) throw Failure("the hero stands where no bubble opens for " + area);
  // As a player would wait for what covers the room as it comes in to lift.
  std::optional<Vec2> bubble;
  // The condition also keeps the point it found, so an empty `bubble` afterwards means that time
  // ran out.
  player.WaitFor([&] { return hint->IsTurnOn() && (bubble = Picking::AimAt(*hint->clickArea)); },
                 5);
  if (!bubble) throw Failure("the bubble of " + area + " is covered or off the screen");
  Hand hand = MainHand(player);
  hand.MoveTo(*bubble);
  hand.Press(true);
  hand.Press(false);
}

void PadUse(Player& player, Words& words) {
  const std::string zone = words.Take() + "/Zone";
  Do(Walk, player, zone);
  // Walk also ends without failure when the hero loses control or no path is left, so being in the
  // zone has to be tested by itself.
  if (!AwaitObject(player, zone)->Get<ControlArea>()->IsTriggerIn()) {
    throw Failure("the stick does not get the hero into " + zone);
  }
  Do(Pad, player, "a");
}

// Waited after the bag is opened and again after a prop is let go, before anything else is done.
constexpr float kBagSlide = 0.4f;

void Give(Player& player, Words& words) {
  if (!Zub::IsBagShow()) {
    AwaitControl(player);
    Words button("@BagButton");
    Click(MainHand(player), button);
    player.Wait(kBagSlide);
  }
  // Only the first word gets the '@': `give Key @Door` becomes `@Key @Door`, a drag from the prop
  // to its target.
  Words way("@" + words.TakeRest());
  Drag(MainHand(player), way);
  player.Wait(kBagSlide);
}

void PadGive(Player& player, Words& words) {
  if (!Zub::IsBagShow()) {
    AwaitControl(player);
    Do(Pad, player, "righttrigger");
    player.Wait(kBagSlide);
  }
  const std::string prop = "@" + words.Take();
  // Focus is sent to the cell that holds the prop, and is satisfied by an item on the cell or
  // inside it.
  const Ref<Object> cell = AwaitObject(player, prop)->Parent();
  Do(Focus, player, "@Cells/" + cell->Name());
  Do(Pad, player, "a");
  if (!Zub::IsDragItem()) throw Failure("pressing a on " + prop + " does not pick it up");

  // Looked up again now that the prop has been picked up, and not taken from the search before it.
  const Ref<Object> carried = AwaitObject(player, prop);
  const Vec2 goal = DropPoint(player, words.Take());
  // Steers as it tests, like the one in Walk, but in screen pixels and straight at the goal. The
  // tilt keeps its full strength to the end, so anywhere within 20 pixels is accepted.
  const auto arrived = [&] {
    const Vec2 way = goal - Picking::ToScreen(*carried, carried->Position().xy());
    Tilt(player, false, way.Normalized());
    return way.Length() < 20;
  };
  if (!player.WaitFor(arrived, 10)) throw Failure("the stick does not get " + prop + " there");
  // Centred before the press, or the prop would drift on while it is being put down.
  Tilt(player, false, {});
  Do(Pad, player, "a");
  if (Zub::IsDragItem()) throw Failure("pressing a does not put " + prop + " down");
  player.Wait(kBagSlide);
}

// `click`, `hover`, `drag` and `hold` use a finger or the mouse as the player is set.
// `right-click` is always the mouse, `tap` and `touch-drag` always a finger.
const std::map<std::string, void (*)(Player&, Words&)> kSteps{
    {"click", [](Player& p, Words& w) { Click(MainHand(p), w); }},
    {"right-click",
     [](Player& p, Words& w) {
       Click({p, false, MouseButton::Right}, w);
     }},
    {"tap",
     [](Player& p, Words& w) {
       Click({p, true}, w);
     }},
    {"hover", [](Player& p, Words& w) { MainHand(p).MoveTo(AwaitPoint(p, w.Take())); }},
    {"drag", [](Player& p, Words& w) { Drag(MainHand(p), w); }},
    {"touch-drag",
     [](Player& p, Words& w) {
       Drag({p, true}, w);
     }},
    {"hold",
     [](Player& p, Words& w) {
       Hand hand = MainHand(p);
       // The point is stored on the player too, for the `move` and `release` that come later.
       hand.MoveTo(p.heldAt = AwaitPoint(p, w.Take()));
       hand.Press(true);
     }},
    {"move", [](Player& p, Words& w) { HoldingHand(p).MoveTo(p.heldAt = DropPoint(p, w.Take())); }},
    {"release", [](Player& p, Words&) { HoldingHand(p).Press(false); }},
    {"wheel",
     [](Player& p, Words& w) {
       p.Post(WheelEvent{w.TakeNumber()});
       p.Frames();
     }},
    {"swipe", Swipe},
    {"key", PressKey},
    {"type",
     [](Player& p, Words& w) {
       p.Post(TextEvent{w.TakeRest()});
       p.Frames(2);
     }},
    {"pad", Pad},
    {"plug", Plug},
    {"stick", Stick},
    {"focus", Focus},
    {"walk", Walk},
    {"use", Use},
    {"pad-use", PadUse},
    {"give", Give},
    {"pad-give", PadGive},
};

}  // namespace

// False means that the word is no input step; nothing has been taken or changed, so the caller can
// look for it elsewhere.
bool DoInput(Player& player, const std::string& word, Words& words) {
  const auto step = kSteps.find(word);
  if (step == kSteps.end()) return false;
  if (player.HasQuit()) throw Failure("the game has quit");
  // Cleared before the step runs, so that sounds set off during it are kept.
  player.soundsSinceInput.clear();
  step->second(player, words);
  return true;
}

}  // namespace play
