/*
 * Checks the options window, the title menu's way to continue and the retry on the fail page, each
 * after a fresh Boot. The tests set the player's records directly through UserData and
 * GameSubData, call the window's methods and read back the records or the level chosen.
 */
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "data/text/localization_manager.h"
#include "gameplay/level/level_control.h"
#include "menus/pause/fail_scene.h"
#include "menus/title/menu_scene.h"
#include "support/game_test.h"

namespace game {
namespace {

using MenusTest = GameTest;

TEST_F(MenusTest, TheOptionsWindowSurvivesAWrongArgumentAndAnEmptyLanguageList) {
  Boot();
  GUIControl::OpenWindow(ScreenName::Option, false, {"trophies"});
  EXPECT_EQ(TakeErrors().size(), 1u);
  Wait(1);
  OptionWindow& window = *Scenes::Find<OptionWindow>();
  EXPECT_TRUE(window.optionContent->ActiveInHierarchy());
  // With no languages to choose from, a step either way has to do nothing, and the language stays
  // as it was.
  window.ChangeLanguageUp();
  window.ChangeLanguageDown();
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), LanguageId::Chinese);
}

TEST_F(MenusTest, ContinueNeedsASavedGameAndSkipsTheLastStory) {
  Boot();
  MenuScene& menu = *Scenes::Find<MenuScene>();
  UserData::SetCurrentLevel("Story4");
  menu.ContinueGame();
  EXPECT_FALSE(menu.gotoLevel->IsTurnOn());
  // This flag is the only change between the two calls. With it set, the stored "Story4" leads to
  // level 16.
  GameSubData::Instance().gameData.hasGameData = true;
  menu.ContinueGame();
  EXPECT_EQ(menu.gotoLevel->level, "16");
}

TEST_F(MenusTest, RetryingWindsBackTheFinaleAndNothingElse) {
  Boot();
  for (const GameId flag :
       {GameId::Dad_Out_Level31, GameId::BadEnding_Level31, GameId::Fire_Level1}) {
    UserData::UnlockGame(flag);
  }
  UserData::AnimationPlayed(AnimationId::BadEnding_Level31);
  UserData::SetExtraData(ExtraKey::EndCountTime, 99);
  GUIControl::ChangeSceneUI(ScreenName::Fail);
  Wait(0.1f);
  FailScene& page = *Scenes::Find<FailScene>();
  // The exchange hands the old level, 31, to the check and leaves "2" in its place, so the retry
  // runs with level 2 set while the records of level 31 are wound back.
  EXPECT_EQ(std::exchange(page.backLevel->level, "2"), "31");
  page.ReplayAgain();
  Wait(3);
  EXPECT_EQ(GUIControl::currentScene(), ScreenName::Game);
  EXPECT_FALSE(UserData::GameIsUnLock(GameId::Dad_Out_Level31));
  EXPECT_FALSE(UserData::GameIsUnLock(GameId::BadEnding_Level31));
  EXPECT_FALSE(UserData::IsAnimationPlayed(AnimationId::BadEnding_Level31));
  EXPECT_EQ(UserData::EndUsedSeconds(), 0);
  EXPECT_TRUE(UserData::GameIsUnLock(GameId::Fire_Level1));
}

}  // namespace
}  // namespace game
