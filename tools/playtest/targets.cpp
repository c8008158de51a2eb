/*
 * Turns the names in a script into objects and screen points. `FindTargets` looks once, at the
 * scene as it is now; the two `Await` functions repeat that while frames pass, until the answer is
 * unique. When time runs out, `FailToFind` looks again to say why.
 */
#include "playtest/targets.h"

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picking.h"

namespace play {
namespace {

constexpr float kPatience = 5;

// Walks down depth first, skipping an inactive object with all that is below it. `matched` is a
// copy, so a name found in one branch does not count in its neighbours. For `@Shop/Buy`, a Buy
// counts at any depth below a Shop.
void Search(const Ref<Object>& object, const std::vector<std::string>& names, size_t matched,
            std::vector<Ref<Object>>& found) {
  if (!object->ActiveSelf()) return;
  if (object->Name() == names[matched]) {
    // Objects below a full match are not searched.
    if (matched + 1 == names.size()) return found.push_back(object);
    ++matched;
  }
  for (int i = 0; i < object->ChildCount(); ++i) Search(object->Child(i), names, matched, found);
}

[[noreturn]] void FailToFind(const Player& player, const std::string& target) {
  if (player.HasQuit()) throw Failure("the game has quit");
  const std::vector<Ref<Object>> found = FindTargets(target);
  if (found.empty()) throw Failure("no active object is " + target);
  if (found.size() > 1) {
    throw Failure(fmt::format("{} could be {} or {}", target, found[0]->Path(), found[1]->Path()));
  }
  // Reached with exactly one match, so what is left to explain is what lies over it.
  const Ref<Object> cover = Picking::At(Picking::ToScreen(*found[0], found[0]->Position().xy()));
  throw Failure(fmt::format("{} cannot be hit; at its position lies {}", found[0]->Path(),
                            cover ? cover->Path() : "nothing that takes the pointer"));
}

}  // namespace

std::vector<Ref<Object>> FindTargets(const std::string& target) {
  if (!target.starts_with('@')) throw Failure(fmt::format("expected @Name, found '{}'", target));
  const std::vector<std::string> names = Split(target.substr(1), '/');
  std::vector<Ref<Object>> found;
  for (const Ref<Object>& top : Scenes::TopObjects()) Search(top, names, 0, found);
  return found;
}

Ref<Object> AwaitObject(Player& player, const std::string& target) {
  const auto single = [&] { return !player.HasQuit() && FindTargets(target).size() == 1; };
  if (!player.WaitFor(single, kPatience)) FailToFind(player, target);
  // No frame has passed since the test held, so this finds the same object.
  return FindTargets(target).front();
}

Vec2 AwaitPoint(Player& player, const std::string& target) {
  if (const std::vector<std::string> sides = Split(target, ','); sides.size() == 2) {
    // Script heights count from the top: on a screen 1080 high, `300,200` becomes 300, 880.
    return {Words(sides[0]).TakeNumber(), Screen::Size().y - Words(sides[1]).TakeNumber()};
  }
  std::optional<Vec2> point;
  const auto reachable = [&] {
    if (player.HasQuit()) return false;
    const std::vector<Ref<Object>> found = FindTargets(target);
    // Stays empty while no press would hit the object, so the wait goes on until it is uncovered.
    if (found.size() == 1) point = Picking::AimAt(*found[0]);
    return point.has_value();
  };
  if (!player.WaitFor(reachable, kPatience)) FailToFind(player, target);
  return *point;
}

}  // namespace play
