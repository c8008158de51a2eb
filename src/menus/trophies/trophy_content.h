// The trophy page of the options window: it switches between its three tabs.
#pragma once

#include "shell/base/base_object.h"

namespace game {

class AchievementTab;
class CatTab;
class ScientistTab;

class TrophyContent : public BaseObject {
 public:
  static void Describe(Type<TrophyContent>& type);

  // Starts on the scientists, and later keeps the tab that was open.
  void Show();
  // Sends "TrophyTabChanged" upwards.
  void ChangeTab(int tab, bool force = false);
  void NavigationTab() { ChangeTab((curTab + 1) % 3); }
  void ClickScientistTab() { ChangeTab(0); }
  void ClickCatTab() { ChangeTab(1); }
  void ClickAchTab() { ChangeTab(2); }

  int CurTab() const { return curTab; }
  bool IsScientistTab() const { return curTab == 0; }
  bool IsCatTab() const { return curTab == 1; }

  Ref<ScientistTab> scientistTab;
  Ref<CatTab> catTab;
  Ref<AchievementTab> achievementTab;

 private:
  int curTab = 0;
  bool hasShowed = false;
};

}  // namespace game
