/*
 * Shows one of three tabs, for scientists, cats or achievements, and closes the other two. The
 * three click methods and NavigationTab all go through ChangeTab, which stores the tab's number
 * and reports the change upwards.
 */
#include "menus/trophies/trophy_content.h"

#include <utility>

#include "menus/trophies/achievement_list.h"
#include "menus/trophies/cat_tab.h"
#include "menus/trophies/scientist_tab.h"

namespace game {

void TrophyContent::Describe(Type<TrophyContent>& type) {
  type.Extends<BaseObject>()
      .Field("scientistTab", &TrophyContent::scientistTab)
      .Field("catTab", &TrophyContent::catTab)
      .Field("achievementTab", &TrophyContent::achievementTab)
      .Method("ClickScientistTab", &TrophyContent::ClickScientistTab)
      .Method("ClickCatTab", &TrophyContent::ClickCatTab)
      .Method("ClickAchTab", &TrophyContent::ClickAchTab);
}

void TrophyContent::Show() {
  // Later showings keep the tab that was open.
  if (!std::exchange(hasShowed, true)) ChangeTab(0, true);
}

void TrophyContent::ChangeTab(int tab, bool force) {
  // The first showing passes `force`, since `curTab` is already 0 and the call would otherwise
  // return here with no tab shown.
  if (tab == curTab && !force) return;
  curTab = tab;
  IsScientistTab() ? scientistTab->Show() : scientistTab->Close();
  IsCatTab() ? catTab->Show() : catTab->Close();
  IsScientistTab() || IsCatTab() ? achievementTab->Close() : achievementTab->Show();
  Owner().SendUp("TrophyTabChanged");
}

}  // namespace game
