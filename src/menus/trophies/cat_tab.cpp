/*
 * Lays out cat photos in a sliding strip of pages and opens the large photo of a found cat in a
 * window of its own. The first Show builds the items and page limits; each later showing or
 * activation reads the found state again. UpdateCatData names and sorts the cells, gives them
 * columns and sets the hover, and so runs before MoveTo returns the strip to its start. Page
 * turning by keys relies on those columns.
 */
#include "menus/trophies/cat_tab.h"

#include "data/player/user_data.h"
#include "data/tables/config_manager.h"
#include "engine/animation/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "input_ui/config.h"
#include "input_ui/navigation.h"
#include "menus/journal/journal_window.h"
#include "menus/trophies/scientist_tab.h"
#include "shell/screens/gui_control.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

constexpr int kCellsPerColumn = 3, kColumnsPerPage = 3;

// Rounds up: 13 by 6 gives 18 / 6 = 3, and 12 by 6 gives 17 / 6 = 2. The size must be above zero.
int DivideUp(int count, int size) { return (count + size - 1) / size; }

}  // namespace

void CatPhotoWindow::Describe(Type<CatPhotoWindow>& type) {
  type.Extends<ZubWindow>().Field("photoText", &CatPhotoWindow::photoText);
}

// The level travels as the window's first argument, which OnShowIng reads back at index 0.
void CatPhotoWindow::Show(const std::string& level) {
  GUIControl::OpenWindow(ScreenName::CatPhoto, false, {level});
}

void CatPhotoWindow::OnShowIng(const Values& args) {
  ZubWindow::OnShowIng(args);
  // Without a string argument the photo is left as it was.
  if (const auto level = ZubTool::GetValueFromArray(args, 0).As<std::string>()) {
    ShowAtPixelSize(*photoText, ConfigManager::GetCatLargeIcon(*level));
  }
}

void CatPhotoItem::Describe(Type<CatPhotoItem>& type) {
  type.Extends<BaseObject>()
      .Field("photoText", &CatPhotoItem::photoText)
      .Field("bg", &CatPhotoItem::bg)
      .Field("m_ZubNavItem", &CatPhotoItem::m_ZubNavItem)
      .Method("ClickPhoto", &CatPhotoItem::ClickPhoto);
}

// The level is kept even for a cat not yet found, but ClickPhoto opens nothing until found is
// true.
void CatPhotoItem::UpdateProperty(const std::string& catLevel, bool found) {
  level = catLevel;
  isUnlock = found;
  bg->SetActive(!found);
  ShowAtPixelSize(*photoText, found ? ConfigManager::GetCatSmallIcon(level) : nullptr);
}

void CatPhotoItem::ClickPhoto() {
  if (isUnlock) CatPhotoWindow::Show(level);
}

void CatPhotoItem::Hover() { ZubNavigationControl::SetHover(m_ZubNavItem); }

bool CatPhotoItem::IsHover() const { return m_ZubNavItem->IsHover(); }

void CatPhotoItem::SetStartSelected(bool active) { m_ZubNavItem->startSelected = active; }

void CatTab::Describe(Type<CatTab>& type) {
  type.Extends<BaseObject>()
      .Field("photoGrid", &CatTab::photoGrid)
      .Field("photoItemTemplate", &CatTab::photoItemTemplate)
      .Field("photoParent", &CatTab::photoParent)
      .Field("sizeCount", &CatTab::sizeCount)
      .Field("tweenPos", &CatTab::tweenPos)
      .Field("leftBtn", &CatTab::leftBtn)
      .Field("rightBtn", &CatTab::rightBtn)
      .Method("PrePage", &CatTab::PrePage)
      .Method("NextPage", &CatTab::NextPage);
}

void CatTab::OnCreate() {
  BaseObject::OnCreate();
  pageWidth = kColumnsPerPage * photoGrid->cellSize.x;
}

void CatTab::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  // Show activates the object before it builds, so the first activation can arrive with no items
  // or page limits.
  if (!isInit) return;
  UpdateCatData();
  MoveTo(0);  // To where the hover now is.
}

void CatTab::Show() {
  Owner().SetActive(true);
  // The exchange sets the flag as it tests it, so Build runs once however often the tab is shown.
  if (!std::exchange(isInit, true)) Build();
  UpdateCatData();
  MoveTo(0);
}

void CatTab::Build() {
  ZubTool::CleanChildren(photoParent);
  // One item is made for each cat level, so index i means the same cat in both lists.
  while (photoItems.size() < std::size(Config::catLevels)) {
    photoItems.push_back(ZubTool::Instance(photoItemTemplate, photoParent)->Get<CatPhotoItem>());
  }
  // The lower bound of 1 keeps the divisions from dividing by zero when the scene gives no sizes.
  const int count = static_cast<int>(photoItems.size()), perLine = std::max(photoGrid->perLine, 1);
  totalPage = DivideUp(count, std::max(sizeCount, 1));
  // Say there are 14 cats, 3 to a line and 9 to a page: 5 columns less the 3 in view leave 2
  // hidden. With cells 100 wide, maxWidth is 200.
  const int hiddenColumns = DivideUp(count, perLine) - sizeCount / perLine;
  maxWidth = photoGrid->cellSize.x * static_cast<float>(hiddenColumns);
}

void CatTab::UpdateCatData() {
  for (size_t i = 0; i < photoItems.size(); ++i) {
    const std::string level(Config::catLevels[i]);
    const bool found = UserData::IsCatEntered(level);
    photoItems[i]->UpdateProperty(level, found);
    // The grid sorts by name, so the prefix puts found cats first: cat 4 is 004 when found and 104
    // when not. Names must be set before Reposition.
    photoItems[i]->Owner().SetName((found ? "00" : "10") + std::to_string(i));
  }
  photoGrid->Reposition();

  // Position follows the sorted cells, not photoItems, and skips cells without a photo item. The
  // first photo takes the hover; positions 0 to 2 are column 0, and position 7 is column 2.
  int position = 0;
  for (const Ref<Object>& cell : photoGrid->Cells()) {
    const Ref<CatPhotoItem> item = cell->Get<CatPhotoItem>();
    if (!item) continue;
    if (position == 0) item->Hover();
    item->SetGridColunm(position++ / kCellsPerColumn);
  }
}

// Pages out of range are ignored, so stepping past either end does nothing. The strip moves left
// by whole pages but stops at the last column: with pageWidth 300 and maxWidth 200, page 1 goes to
// -200.
void CatTab::MoveTo(int page) {
  if (page < 0 || page >= totalPage) return;
  curPage = page;
  leftBtn->Owner().SetActive(!IsFirtsPage());
  rightBtn->Owner().SetActive(!IsLastPage());
  SlideStrip(*tweenPos, std::max(-pageWidth * static_cast<float>(page), -maxWidth));
}

// Returns null when no photo has the hover, which both callers test for.
Ref<CatPhotoItem> CatTab::HoveredItem() const {
  for (const Ref<CatPhotoItem>& item : photoItems) {
    if (item->IsHover()) return item;
  }
  return nullptr;
}

void CatTab::CheckChangePage(bool left) {
  const Ref<CatPhotoItem> item = HoveredItem();
  if (!item) return;
  if (left && IsLeftColunmIndex(item->GridColunm())) return PrePage();
  if (!left && IsRightColunmIndex(item->GridColunm())) NextPage();
}

// Goes through ClickPhoto, so a cat not yet found is refused just as for a click.
void CatTab::HandledConfirm() {
  if (const Ref<CatPhotoItem> item = HoveredItem()) item->ClickPhoto();
}

}  // namespace game
