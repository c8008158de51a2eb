// Walks Pim up to everything that he can use, in every room, and stops where a player would stop
// beside it: docs/rooms.md tells what is sampled and how near counts.
#include <algorithm>
#include <cmath>

#include "data/player/user_data.h"
#include "engine/navigation/navigation_map.h"
#include "engine/physics/collider.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/areas/hint_animation.h"
#include "gameplay/level/object_control.h"
#include "gameplay/level/touch_point_fix.h"
#include "gameplay/triggers/scene_triggers.h"
#include "gameplay/unlocks/shown_when.h"
#include "support/room_test.h"

namespace game {
namespace {

// How far from the edge of a thing Pim may stop and still be beside it.
constexpr float kReach = 0.7f;
// A walk ends this near to its goal, and farther means that something is in the way.
constexpr float kArrived = 0.35f;
// Two areas that meet are cut apart by a strip this wide, narrower than Pim.
constexpr float kBetween = 0.2f;

float DistanceToBox(Vec2 point, const Rect& box) {
  const Vec2 nearest{std::clamp(point.x, box.min.x, box.max.x),
                     std::clamp(point.y, box.min.y, box.max.y)};
  return Distance(point, nearest);
}

struct Usable {
  Ref<ControlArea> area;
  Ref<Object> thing;  // What a tap on sends Pim to the area.
  Rect box;           // The thing, where it is tapped.
};

class ReachTest : public RoomTest {
 protected:
  static std::vector<std::string> Levels() {
    std::vector<std::string> levels;
    for (int number = 1; number <= 31; ++number) levels.push_back(std::to_string(number));
    for (const char* other : {"Secret", "Story1", "Story2", "Story3", "Story4", "StoryFail"})
      levels.emplace_back(other);
    std::erase_if(levels, [](const std::string& id) { return !Scenes::Exists("Level" + id); });
    return levels;
  }

  // The thing whose tap-target fix sends Pim to `area`.
  static std::optional<Usable> Find(const Ref<ControlArea>& area) {
    for (const Ref<TouchPointFix>& fix : Scenes::FindAll<TouchPointFix>(Inactive::Include)) {
      const Ref<Collider> collider = fix->Owner().Get<Collider>();
      if (fix->anchorParent && collider && area->Owner().Parent() == fix->anchorParent)
        return Usable{area, &fix->Owner(), collider->Bounds()};
    }
    return std::nullopt;
  }

  // The room in a new game.
  void EnterNew(const std::string& level) {
    ZubManager::Current()->GotoMainScene();
    Wait(0.1f);
    UserData::DeleteGameData();
    Enter(level);
  }

  // The room again, with `flags` unlocked and their animations seen, as on a later visit.
  void EnterWith(const std::string& level, const std::vector<GameId>& flags) {
    ZubManager::Current()->GotoMainScene();
    Wait(0.1f);
    for (const GameId flag : flags) {
      UserData::UnlockGame(flag);
      if (const auto seen = ParseEnum<AnimationId>(EnumName(flag)))
        UserData::AnimationPlayed(*seen);
    }
    Enter(level);
  }

  // Shows what flags hide, as a later visit would, and then what the room's code still hides.
  void EnterShowing(const std::string& level, const std::string& path) {
    EnterNew(level);
    Ref<ControlArea> area = Named(path);
    std::vector<GameId> flags;
    for (Ref<Object> up = &area->Owner(); up; up = up->Parent()) {
      if (const Ref<ShownWhen> when = up->Get<ShownWhen>())
        flags.insert(flags.end(), when->after.begin(), when->after.end());
    }
    if (!flags.empty()) {
      EnterWith(level, flags);
      area = Named(path);
    }
    std::vector<Ref<Object>> hidden;
    for (Ref<Object> up = &area->Owner(); up; up = up->Parent()) {
      if (!up->ActiveSelf()) hidden.push_back(up);
    }
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) (*it)->SetActive(true);
    Wait(0.1f);
  }

  static Ref<ControlArea> Named(const std::string& path) {
    for (const Ref<ControlArea>& area : Scenes::FindAll<ControlArea>(Inactive::Include)) {
      if (area->Owner().Path() == path) return area;
    }
    throw Error("no area " + path);
  }

  // The part of the floor that the thing stands on, or the strip of it below the thing. An open
  // trapdoor is no floor, but it stands on it.
  static Rect Foot(const Usable& usable) {
    const WalkableArea& floor = NavigationMap::Current()->Area();
    Rect foot = usable.box;
    const float back = floor.ClosestEdgePoint({foot.Center().x, 100}).y;
    if (foot.min.y >= back) {
      const Vec2 bottom{foot.Center().x, foot.min.y};
      foot.min.y = foot.max.y = floor.ClosestEdgePoint(bottom).y;
    } else {
      foot.max.y = std::min(foot.max.y, back);
    }
    return foot;
  }

  // Where a tap on the thing sends Pim, then all round it at `kReach` on the floor.
  static std::vector<std::pair<Vec2, std::string>> Samples(const Usable& usable) {
    const WalkableArea& floor = NavigationMap::Current()->Area();
    std::vector<std::pair<Vec2, std::string>> samples;
    const Ref<TouchPointFix> fix = usable.thing->Get<TouchPointFix>();
    const Vec2 tapped = fix->GetNearestPos(Vec3(usable.box.Center(), 0)).xy();
    samples.emplace_back(floor.Contains(tapped) ? tapped : floor.ClosestEdgePoint(tapped), "tap");

    const Rect foot = Foot(usable);
    static const char* const kWays[3][3] = {{"south-west", "west", "north-west"},
                                            {"south", "", "north"},
                                            {"south-east", "east", "north-east"}};
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const Vec2 edge{dx < 0   ? foot.min.x
                        : dx > 0 ? foot.max.x
                                 : foot.Center().x,
                        dy < 0   ? foot.min.y
                        : dy > 0 ? foot.max.y
                                 : foot.Center().y};
        const Vec2 point = edge + Vec2(dx, dy).Normalized() * kReach;
        if (floor.Contains(point)) samples.emplace_back(point, kWays[dx + 1][dy + 1]);
      }
    }
    // Under a thing on the wall, at the front of the floor: where a player who comes at it from
    // the front stops.
    const float back = floor.ClosestEdgePoint({foot.Center().x, 100}).y;
    if (usable.box.min.y >= back) {
      const float front = floor.ClosestEdgePoint({foot.Center().x, -100}).y;
      const Vec2 point{foot.Center().x, front + kArrived};
      if (floor.Contains(point)) samples.emplace_back(point, "in front");
    }
    return samples;
  }

  // What the player can use now: an area that is on, with its thing shown.
  static std::vector<Usable> Shown() {
    std::vector<Usable> shown;
    for (const Ref<ControlArea>& area : Scenes::FindAll<ControlArea>()) {
      if (area->hintType == HintType::none || !area->ActiveAndEnabled()) continue;
      if (const auto found = Find(area); found && found->thing->ActiveInHierarchy())
        shown.push_back(*found);
    }
    return shown;
  }

  bool WalkTo(Vec2 point) {
    for (int i = 0; i < 200 && !Zub::ControlEnable(); ++i) Wait(0.05f);
    Zub::MoveTo({point, 0});
    Wait(0.1f);
    for (int i = 0; i < 400 && Pim().IsWalking(); ++i) Wait(0.05f);
    Wait(0.1f);
    return Distance(Feet(), point) < kArrived;
  }

  static bool BubbleOpen(const Ref<ControlArea>& area) {
    return ObjectControl::instance()->GetOrCreateAnim(&area->Owner())->IsTurnOn();
  }

  void Check(const std::string& level, const Usable& usable) {
    const std::string name = "room " + level + ": " + usable.area->Owner().Path();
    const std::vector<Usable> shown = Shown();
    int reached = 0;
    for (const auto& [point, way] : Samples(usable)) {
      if (!WalkTo(point)) {
        if (way == "tap") ADD_FAILURE() << name << ": a tap on it does not get Pim there";
        continue;
      }
      ++reached;
      std::vector<const Usable*> open;
      for (const Usable& other : shown) {
        if (BubbleOpen(other.area)) open.push_back(&other);
      }
      const std::string where = fmt::format("{} of it, at {:.2f}, {:.2f}", way, Feet().x, Feet().y);
      std::string opened;
      for (const Usable* other : open) opened += " " + other->area->Owner().Path();
      EXPECT_LE(open.size(), 1u) << name << ": two bubbles " << where << ":" << opened;
      if (way == "tap") {
        EXPECT_TRUE(BubbleOpen(usable.area)) << name << ": no bubble where a tap on it leads";
        continue;
      }
      if (BubbleOpen(usable.area)) continue;
      // Where two things meet, the bubble may be the other's if Pim is beside that one too; or
      // none, in the narrow strip left between their areas.
      // Near a thing is near where it meets the floor, the thing itself or its stand.
      const auto near = [&](const Usable& thing) {
        return std::min({DistanceToBox(Feet(), Foot(thing)), DistanceToBox(Feet(), thing.box),
                         Distance(Feet(), thing.area->Owner().Position().xy())});
      };
      const float mine = std::max(near(usable), kReach);
      const bool theirs = open.size() == 1 && near(*open[0]) <= mine + kArrived;
      const bool between = open.empty() && std::any_of(shown.begin(), shown.end(), [&](auto& o) {
                             for (int step = 0; step < 8; ++step) {
                               const float turn = static_cast<float>(step) * 0.785398f;
                               const Vec2 near =
                                   Feet() + Vec2(std::cos(turn), std::sin(turn)) * kBetween;
                               if (o.area->template Get<Collider>()->Contains(near)) return true;
                             }
                             return false;
                           });
      EXPECT_TRUE(theirs || between) << name << ": no bubble " << where << "; open:" << opened;
    }
    EXPECT_GE(reached, 2) << name << ": Pim can hardly get near it";
  }

  // Every flag that the room's objects show, hide or open by: the room with all of it done.
  void EnterSolved(const std::string& level) {
    EnterNew(level);
    std::vector<GameId> flags;
    for (const Ref<ShownWhen>& when : Scenes::FindAll<ShownWhen>(Inactive::Include)) {
      flags.insert(flags.end(), when->after.begin(), when->after.end());
      flags.insert(flags.end(), when->before.begin(), when->before.end());
    }
    for (const Ref<TriggerByGameId>& trigger : Scenes::FindAll<TriggerByGameId>(Inactive::Include))
      flags.push_back(trigger->gameId);
    EnterWith(level, flags);
    Wait(3);  // For what comes after a delay.
  }
};

TEST_F(ReachTest, WhereverPimStopsBesideAThingItsBubbleOpens) {
  for (const std::string& level : Levels()) {
    // Solved, the shut doors and trapdoors are open, and what was taken or used is gone.
    EnterSolved(level);
    for (const Usable& usable : Shown()) Check(level + " solved", usable);

    Enter(level);
    std::vector<std::string> paths;
    for (const Ref<ControlArea>& area : Scenes::FindAll<ControlArea>(Inactive::Include)) {
      if (area->hintType != HintType::none) paths.push_back(area->Owner().Path());
    }
    for (const std::string& path : paths) {
      EnterShowing(level, path);
      const Ref<ControlArea> area = Named(path);
      const std::optional<Usable> usable = Find(area);
      if (!usable) {
        ADD_FAILURE() << "room " << level << ": " << path << " has no thing to tap";
        continue;
      }
      Check(level, *usable);
    }
  }
}

}  // namespace
}  // namespace game
