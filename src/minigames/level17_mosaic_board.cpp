/*
 * Keeps track of which cells are taken and previews where a dragged piece would land. The drop
 * area turns the anchor's position into a cell index, adds the piece's offsets and looks the cells
 * up in the list, where a null stands for a spot off the board. Occupancy and preview look are
 * separate states, so clearing a preview never frees a cell.
 */
#include "minigames/level17_mosaic_board.h"

#include <algorithm>
#include <utility>

#include "engine/render/sprite.h"
#include "minigames/level17_mosaic.h"

namespace game {

void SelectItem_Level17::Describe(Type<SelectItem_Level17>& type) {
  type.Extends<BaseObject>()
      .Field("spRender", &SelectItem_Level17::spRender)
      .Field("showStates", &SelectItem_Level17::showStates);
}

void SelectItem_Level17::ChangeShowState(DragShowState look, bool force) {
  // The exchange stores the new look and yields the old one, so an unchanged look costs nothing.
  // The first call needs force, because showState already starts as empty while no picture has
  // been set.
  if (std::exchange(showState, look) == look && !force) return;
  spRender->picture = showStates.at(static_cast<size_t>(look));
}

void PuzzleList_Level17::SetInstance(Ref<Object> instance, int x, int y) {
  InstanceList::SetInstance(instance, x, y);
  selectItems.at(Slot(Cell(x, y))) = instance->Get<SelectItem_Level17>();
}

Ref<SelectItem_Level17> PuzzleList_Level17::GetSelctItem(int x, int y) const {
  if (CheckOutSide(x, y) || selectItems.empty()) return nullptr;
  return selectItems[Slot(Cell(x, y))];
}

void PuzzleList_Level17::CleanShowState() {
  for (const Ref<SelectItem_Level17>& cell : selectItems) {
    if (cell) cell->ChangeShowState(SelectItem_Level17::DragShowState::empty);
  }
}

void PuzzleDropArea::Describe(Type<PuzzleDropArea>& type) {
  type.Extends<BaseObject>().Field("puzzleList", &PuzzleDropArea::puzzleList);
}

ZubPoint2 PuzzleDropArea::GetItemIndex(const Piece& piece) const {
  return puzzleList->GetIndexByPosition(piece.anchor->Position(), false);
}

std::vector<Ref<SelectItem_Level17>> PuzzleDropArea::GetIndexsByItem(ZubPoint2 fromIndex,
                                                                     const Piece& piece) const {
  std::vector<Ref<SelectItem_Level17>> cells;
  for (const ZubPoint2 place : piece.PlaceList()) {
    cells.push_back(puzzleList->GetSelctItem(fromIndex + place));
  }
  return cells;
}

bool PuzzleDropArea::PutInto(Piece& piece) {
  const ZubPoint2 index = GetItemIndex(piece);
  auto cells = GetIndexsByItem(index, piece);
  const auto isFree = [](const auto& cell) { return cell && cell->IsAllowPut(); };
  // Placement is all or nothing, so every cell is tested before one is marked. On a board four
  // cells wide, a piece at (3,1) with offsets (0,0) and (1,0) asks for (3,1) and (4,1); the second
  // is null, and nothing changes.
  if (!std::all_of(cells.begin(), cells.end(), isFree)) return false;
  for (const auto& cell : cells) cell->ChangeState(SelectItem_Level17::PuzzleState::full);
  piece.PutInto(puzzleList->GetPosition(index).xy(), std::move(cells));
  return true;
}

void PuzzleDropArea::PutOut(Piece& piece, bool reset) {
  // The cells must be freed before piece.PutOut, which clears the very list this loop reads.
  for (const auto& cell : piece.IntoItems()) {
    cell->ChangeState(SelectItem_Level17::PuzzleState::empty);
  }
  piece.PutOut(reset);
}

void PuzzleDropArea::DragBegin(Piece& piece) {
  // Freeing the piece's own cells first keeps the preview from showing them red as if another
  // piece lay there.
  PutOut(piece, false);
  DropMoveIn(piece);
}

void PuzzleDropArea::DropMoveIn(const Piece& piece) {
  const ZubPoint2 index = GetItemIndex(piece);
  // The preview is redrawn only when the anchor enters another cell. After ResetOldIndex the
  // stored value is empty and equals no index, so the next call draws even over the same cell.
  if (std::exchange(oldIndex, index) == index) return;
  CleanShowState();
  using Look = SelectItem_Level17::DragShowState;
  for (const auto& cell : GetIndexsByItem(index, piece)) {
    if (cell) cell->ChangeShowState(cell->IsAllowPut() ? Look::white : Look::red);
  }
}

void PuzzleDropArea::DropMoveOut(const Piece& piece) {
  ResetOldIndex();
  CleanShowState();
}

void PuzzleDropArea::DropIn(Piece& piece) {
  if (!PutInto(piece)) return DropOut(piece);
  DropMoveOut(piece);
  Owner().SendUp("CheckFinishGame");
}

void PuzzleDropArea::DropOut(Piece& piece) {
  DropMoveOut(piece);
  PutOut(piece, true);
}

}  // namespace game
