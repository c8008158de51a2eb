/*
 * Fills a grid with one row for each configured achievement, for both the tab and the screen. Each
 * owner keeps its own rows, which UpdateRows makes on first use and from then on only refreshes. A
 * row holds a copy of its table entry and works out its look from that and from
 * AchievementManager.
 */
#include "menus/trophies/achievement_list.h"

#include "data/player/achievement_manager.h"
#include "data/player/game_data.h"
#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "data/text/scene_label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "menus/journal/journal_window.h"
#include "shell/app/zub_manager.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

// Makes the rows the first time, and brings them up to date.
void UpdateRows(std::vector<Ref<AchievementItem>>& items, Grid& grid, Ref<Object> itemTemplate) {
  // An empty list marks the first time. Objects already under the grid are cleared before the rows
  // are added.
  if (items.empty()) {
    ZubTool::CleanChildren(&grid.Owner());
    for (const AchievementVO& row : ConfigManager::achievementCfg().GetConfigList()) {
      const Ref<Object> object = ZubTool::Instance(itemTemplate, &grid.Owner());
      // A row with order 5 is named item-5; one with order 0 falls back to its id, so id 12 gives
      // item-12.
      object->SetName(
          fmt::format("item-{}", row.order != 0 ? row.order : static_cast<int>(row.id)));
      items.emplace_back(object->Get<AchievementItem>())->achieveVO = row;
    }
  }
  // Updating can switch rows on or off, so the grid is laid out afterwards.
  for (const Ref<AchievementItem>& item : items) item->UpdateProperty();
  grid.Reposition();
}

}  // namespace

// With 3 of 8 scientists found, the text ends in (3/8) between its two bracketed markers.
std::string AchievementDescription(const AchievementVO& row) {
  std::string text = ConfigManager::GetDialogText(row.desc);
  if (row.id != AchievementId::FoundAllScientist) return text;
  return text + fmt::format("[FF3000]({0}/{1})[-]", Progress().FoundedScientistCount(),
                            UserData::TotalScientistCount());
}

void AchievementItem::Describe(Type<AchievementItem>& type) {
  type.Extends<BaseObject>()
      .Field("finishItem", &AchievementItem::finishItem)
      .Field("titleLabel", &AchievementItem::titleLabel)
      .Field("descLabel", &AchievementItem::descLabel)
      .Field("iconText", &AchievementItem::iconText);
}

// A row without its table entry is left alone. An unfinished achievement marked hide has its whole
// object switched off, while other unfinished ones show their texts with the lock icon.
void AchievementItem::UpdateProperty() {
  if (!ZubManager::Current() || !achieveVO.inited) return;
  const bool finished = AchievementManager::GetInstance().IsFinish(achieveVO.id);
  finishItem->SetActive(finished);
  Owner().SetActive(finished || !achieveVO.hide);
  iconText->SetPicture(ConfigManager::GetAchievementIcon(finished ? achieveVO.icon : "lock"));
  titleLabel->ChangeText(ConfigManager::GetDialogText(achieveVO.title));
  descLabel->ChangeText(AchievementDescription(achieveVO));
}

void AchievementTab::Describe(Type<AchievementTab>& type) {
  type.Extends<BaseObject>()
      .Field("grid", &AchievementTab::grid)
      .Field("achieveItemTemplate", &AchievementTab::achieveItemTemplate)
      .Field("scrollView", &AchievementTab::scrollView);
}

void AchievementTab::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  UpdateItems();
}

// The explicit update covers a tab that is already active. Repeating it makes no second set of
// rows.
void AchievementTab::Show() {
  Owner().SetActive(true);
  UpdateItems();
}

void AchievementTab::UpdateItems() {
  UpdateRows(achItems, *grid, achieveItemTemplate);
  // The scroll view is refreshed last, when the rows are in place.
  scrollView->Refresh();
}

void AchievementUI::Describe(Type<AchievementUI>& type) {
  type.Extends<ZubScreen>()
      .Field("grid", &AchievementUI::grid)
      .Field("achieveItemTemplate", &AchievementUI::achieveItemTemplate);
}

void AchievementUI::OnShowIng(const Values& args) {
  ZubScreen::OnShowIng(args);
  // Without a manager UpdateProperty would return early and leave new rows unfilled, so none are
  // made.
  if (ZubManager::Current()) UpdateRows(achItems, *grid, achieveItemTemplate);
}

}  // namespace game
