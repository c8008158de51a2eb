// Once a prop is used its flag is set and it has left the bag, and nothing that a room offers may
// give it again: not an area, nor what a tap does inside the popup that an area opens.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "data/player/user_data.h"
#include "gameplay/actions/action_clips.h"
#include "gameplay/areas/control_area.h"
#include "gameplay/level/door.h"
#include "gameplay/props/prop.h"
#include "gameplay/unlocks/shown_when.h"
#include "input_ui/widgets/click_area.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/base/pop_up_game.h"
#include "support/room_test.h"

namespace game {
namespace {

class UsedPropsTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    UserData::On_PropPickUp().Add(this, [this](PropId prop) {
      const auto used = usedBy.find(prop);
      if (used != usedBy.end() && UserData::GameIsUnLock(used->second))
        given.insert(EnumName(prop) + " by " + using_);
    });
  }

  // Every flag that something in the room goes by or records.
  static std::set<GameId> RoomFlags() {
    std::set<GameId> flags;
    const auto collect = [&flags](const FieldInfo& field, void* value) {
      if (field.ops == ValueOps::Of<GameId>()) flags.insert(*static_cast<GameId*>(value));
      if (field.ops == ValueOps::Of<std::vector<GameId>>()) {
        const auto& list = *static_cast<std::vector<GameId>*>(value);
        flags.insert(list.begin(), list.end());
      }
    };
    for (const Ref<Component>& component : Scenes::FindAll<Component>(Inactive::Include))
      component->Class().ForEachField(dynamic_cast<void*>(component.get()), collect);
    flags.erase(GameId::GAME_NONE);
    return flags;
  }

  // The flags that must stay unset for some area to be shown, or for some popup to open.
  static std::set<std::set<GameId>> Befores() {
    std::set<std::set<GameId>> befores;
    for (const Ref<ControlArea>& area : Scenes::FindAll<ControlArea>(Inactive::Include)) {
      std::set<GameId> before;
      for (Ref<Object> up = &area->Owner(); up; up = up->Parent()) {
        if (const Ref<ShownWhen> when = up->Get<ShownWhen>())
          before.insert(when->before.begin(), when->before.end());
      }
      befores.insert(before);
    }
    for (const Ref<BaseMiniGame>& game : Scenes::FindAll<BaseMiniGame>(Inactive::Include)) {
      if (game->gameId != GameId::GAME_NONE && !game->strongShow &&
          game->Owner().GetInParents<PopUpGame>())
        befores.insert({game->gameId});
    }
    return befores;
  }

  // A new game in `level` with `flags` set and nothing held.
  void EnterWith(const std::string& level, const std::set<GameId>& flags) {
    ZubManager::Current()->GotoMainScene();
    Wait(0.1f);
    UserData::DeleteGameData();
    for (const GameId flag : flags) UserData::UnlockGame(flag);
    Enter(level);
    Wait(3);  // For what comes after a delay.
  }

  // Until he has walked there and done what the area asked.
  void WaitForPim() {
    const auto busy = [] {
      if (!Zub::ControlEnable() || Pim().IsWalking()) return true;
      const auto clips = Scenes::FindAll<ActionClip>();
      return std::ranges::any_of(clips,
                                 [](const Ref<ActionClip>& clip) { return clip->IsRunning(); });
    };
    Wait(0.2f);
    for (int i = 0; i < 600 && busy(); ++i) Wait(0.05f);
  }

  // Uses every area that is shown, also those that others bring out, and taps everything in the
  // popups that they open. Stops at a door that leads away.
  void UseAll(const std::string& level) {
    std::set<std::string> used;
    while (ZubManager::Current()->CurrentLevel() == level) {
      const auto areas = Scenes::FindAll<ControlArea>();
      const auto next = std::ranges::find_if(areas, [&used](const Ref<ControlArea>& area) {
        return area->ActiveAndEnabled() && !area->Owner().GetInParents<Door>() &&
               !used.contains(area->Owner().Path());
      });
      if (next == areas.end()) return;
      using_ = "room " + level + ": " + (*next)->Owner().Path();
      used.insert((*next)->Owner().Path());
      (*next)->DoTrigger();
      WaitForPim();
      for (const Ref<PopUpGame>& popup : Scenes::FindAll<PopUpGame>()) {
        if (!popup->IsOpened()) continue;
        Wait(1);
        for (const Ref<ClickArea>& click : popup->Owner().GetAllInChildren<ClickArea>()) {
          if (!click->ActiveAndEnabled()) continue;
          click->OnClick();
          Wait(1);
        }
        popup->CloseScreen();
        WaitForPim();
      }
    }
  }

  std::map<PropId, GameId> usedBy;
  std::set<std::string> given;
  std::string using_;
};

// Each room is played in its most advanced states: every flag set, save those that would take away
// an area or close a popup.
TEST_F(UsedPropsTest, NoRoomGivesAPropAgainOnceItsUseIsRecorded) {
  for (int number = 1; number <= 31; ++number) {
    const std::string level = std::to_string(number);
    if (!Scenes::Exists("Level" + level)) continue;
    Enter(level);
    const std::set<GameId> flags = RoomFlags();
    for (const Ref<Prop>& prop : Scenes::FindAll<Prop>(Inactive::Include))
      if (prop->gameId != GameId::GAME_NONE) usedBy[prop->propId] = prop->gameId;
    for (const std::set<GameId>& before : Befores()) {
      std::set<GameId> set;
      std::ranges::set_difference(flags, before, std::inserter(set, set.end()));
      EnterWith(level, set);
      UseAll(level);
    }
  }
  EXPECT_THAT(given, testing::IsEmpty());
}

}  // namespace
}  // namespace game
