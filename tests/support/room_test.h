// The whole game, standing in a real room or in one that the test writes.
#pragma once

#include "engine/io/content.h"
#include "gameplay/actors/hero.h"
#include "gameplay/level/level_control.h"
#include "shell/app/zub_manager.h"
#include "shell/zub.h"
#include "support/game_test.h"

namespace game {

class RoomTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }

  // `children` is a YAML flow list's inside. The hero starts at (0, -4) on a floor from y -5 to
  // -2.9.
  static void WriteRoom(const std::string& id, const std::string& children = "") {
    Content::MountText("Stages/Level" + id + ".scene.yaml",
                       "- { name: LevelObject, use: Templates/Room, "
                       "with: { id: 1, start: [0, -4] }, children: [" +
                           children + "] }");
  }
  void Enter(const std::string& level, DoorId door = DoorId::none) {
    Zub::GotoLevel({.level = level, .door = door});
    WaitForLoad();
    ASSERT_EQ(ZubManager::Current()->CurrentLevel(), level);
  }
  void WaitForLoad() {
    Wait(0.1f);
    for (int i = 0; i < 100000 && ZubManager::IsLoading(); ++i) Wait(0.02f);
    Wait(0.1f);
  }
  void EnterRoomWith(const std::string& children) {
    WriteRoom("Test", children);
    Enter("Test");
  }

  static Hero& Pim() { return *LevelControl::instance()->CurrentHero(); }
  static Vec2 Feet() { return Pim().CurrentPos().xy(); }
  template <class T>
  static T& Named(std::string_view name) {
    for (const Ref<T>& found : Scenes::FindAll<T>(Inactive::Include)) {
      if (found->Owner().Name() == name) return *found;
    }
    throw Error("nothing is named " + std::string(name));
  }
};

}  // namespace game
