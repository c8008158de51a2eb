#include "menus/trophies/trophy_content.h"

#include <utility>

#include "input_ui/navigation.h"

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
  // Shown again, the tab takes the pad's cursor again.
  ChangeTab(std::exchange(hasShowed, true) ? curTab : 0, true);
}

void TrophyContent::ChangeTab(int tab, bool force) {
  if (tab == curTab && !force) return;
  curTab = tab;
  IsScientistTab() ? scientistTab->Show() : scientistTab->Close();
  IsCatTab() ? catTab->Show() : catTab->Close();
  IsScientistTab() || IsCatTab() ? achievementTab->Close() : achievementTab->Show();
  // Only the cats take the pad's cursor; elsewhere it would rest on something hidden.
  if (!IsCatTab()) ZubNavigationControl::CleanHover();
  Owner().SendUp("TrophyTabChanged");
}

}  // namespace game
