/*
 * Shows the props the player holds as linked cells, in a list or in a grid. On activation, and
 * when the player's props or data change, UpdatePropList reads the props again, hides the whole
 * pool, enlarges it if needed and reuses its first cells. The subclasses supply FillCell, which
 * sets a cell's neighbours and then makes it draw itself.
 */
#include "gameplay/prop_views/prop_views.h"

#include "data/player/user_data.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/prop_views/prop_move.h"
#include "shell/util/zub_tool.h"

namespace game {

void PropView::Describe(Type<PropView>& type) {
  type.Extends<BaseObject>()
      .Field("itemTemplate", &PropView::itemTemplate)
      .Field("table", &PropView::table)
      .Field("parent", &PropView::parent);
}

void PropView::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(UserData::On_PropChanged(), [this](PropId, int, int) { UpdatePropList(); });
  ListenWhileEnabled(UserData::On_UserDataChanged(), &PropView::UpdatePropList);
  if (!parent) parent = &Owner();
  // Runs once, before the first cells are made. On later activations the children include the
  // pool, which instanceList still refers to.
  if (!std::exchange(inited, true)) ZubTool::CleanChildren(parent);
  UpdatePropList();
}

void PropView::UpdatePropList() {
  propList = UserData::GetPropList(true);
  // With five pooled cells and three props, all five are hidden and cells 0 to 2 come back; with
  // seven props, two new cells are added.
  for (const Ref<PropCell>& cell : instanceList) cell->DestroySelf();
  while (instanceList.size() < propList.size()) {
    instanceList.push_back(ZubTool::Instance(itemTemplate, parent)->Get<PropCell>());
  }
  for (int i = 0; i < CellCount(); ++i) {
    instanceList[i]->propId = propList[i];
    instanceList[i]->Owner().SetName("Prop_" + ZubTool::FixZero(i, 3));
    instanceList[i]->ShowSelf(true);
  }
  // A second pass, so that each cell in use has its prop and is shown before any links are made.
  for (int i = 0; i < CellCount(); ++i) FillCell(i);
  table->Reposition();
}

Ref<Object> PropView::CellObject(int index) const {
  // With four cells, index -1 gives 3 and index 4 gives 0. There must be at least one cell, which
  // holds when FillCell is called from the loop above.
  return &instanceList[(index + CellCount()) % CellCount()]->Owner();
}

void PropUI::Describe(Type<PropUI>& type) {
  type.Extends<PropView>().Field("centerOnChild", &PropUI::centerOnChild);
}

void PropUI::FillCell(int index) {
  PropItem& cell = *instanceList[index].As<PropItem>();
  cell.centerOnChild = centerOnChild;
  cell.onUp = CellObject(index - 1);
  cell.onDown = CellObject(index + 1);
  cell.startsSelected = false;
  Log::Info("{}", CellObject(0)->Name());
  cell.UpdateProperty();
}

void PropUINew::FillCell(int index) {
  constexpr int kPerRow = 5;
  PropItemNew& cell = *instanceList[index].As<PropItemNew>();
  if (const Ref<PropMoveNew> move = cell.Get<PropMoveNew>()) move->propID = cell.propId;
  cell.startsSelected = index == 0;
  cell.onUp = index >= kPerRow ? CellObject(index - kPerRow) : nullptr;
  // With 12 props, down from cell 3 leads to 8, and down from cell 8 leads to 0, as 13 is past the
  // end. Up from the first row leads nowhere.
  cell.onDown = CellObject(index + kPerRow < CellCount() ? index + kPerRow : 0);
  cell.onLeft = CellObject(index - 1);
  cell.onRight = CellObject(index + 1);
  cell.UpdateProperty();
}

}  // namespace game
