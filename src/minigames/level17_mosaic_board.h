// The board of room 17's mosaic: its cells, and the rules for putting pieces on them.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/picture.h"
#include "minigames/base/instance_list.h"

namespace engine {
class Sprite;
}

namespace game {

class PuzzleItem_Level17New;

// A cell. It is full exactly while a piece lists it in `IntoItems`.
class SelectItem_Level17 : public BaseObject {
 public:
  ENGINE_MEMBER_ENUM(PuzzleState, empty, full);
  ENGINE_MEMBER_ENUM(DragShowState, empty, red, white);

  static void Describe(Type<SelectItem_Level17>& type);

  void ChangeState(PuzzleState next) { state = next; }
  void ChangeShowState(DragShowState look, bool force = false);
  bool IsAllowPut() const { return state == PuzzleState::empty; }
  bool IsFull() const { return state == PuzzleState::full; }

  Ref<Sprite> spRender;
  std::vector<Picture> showStates;  // By `DragShowState`.

 protected:
  void OnStart() override { ChangeShowState(DragShowState::empty, true); }

 private:
  PuzzleState state = PuzzleState::empty;
  DragShowState showState = DragShowState::empty;
};

class PuzzleList_Level17 : public InstanceList {
 public:
  void SetInstance(Ref<Object> instance, int x, int y) override;
  // None outside the board.
  Ref<SelectItem_Level17> GetSelctItem(int x, int y) const;
  Ref<SelectItem_Level17> GetSelctItem(ZubPoint2 at) const {
    return GetSelctItem(at.IntX(), at.IntY());
  }
  void CleanShowState();

 protected:
  void ReadyCreat() override { selectItems.assign(CellCount(), nullptr); }

 private:
  std::vector<Ref<SelectItem_Level17>> selectItems;  // Row by row.
};

// Its collider must be on the pieces' `dropLayerMask`, and its object below the puzzle.
class PuzzleDropArea : public BaseObject {
 public:
  using Piece = PuzzleItem_Level17New;

  static void Describe(Type<PuzzleDropArea>& type);

  // The cell under the piece's anchor, which may lie outside the board.
  ZubPoint2 GetItemIndex(const Piece& piece) const;
  // With none for each part of the piece that is off the board.
  std::vector<Ref<SelectItem_Level17>> GetIndexsByItem(ZubPoint2 fromIndex,
                                                       const Piece& piece) const;

  bool PutInto(Piece& piece);
  // Frees its cells; `reset` also sends it back to its resting place.
  void PutOut(Piece& piece, bool reset);

  void DragBegin(Piece& piece);
  // Previews the cells that it would cover.
  void DropMoveIn(const Piece& piece);
  void DropMoveOut(const Piece& piece);
  void DropIn(Piece& piece);
  void DropOut(Piece& piece);
  void CleanShowState() { puzzleList->CleanShowState(); }
  void ResetOldIndex() { oldIndex.reset(); }

  Ref<PuzzleList_Level17> puzzleList;

 private:
  std::optional<ZubPoint2> oldIndex;  // Of the preview that shows.
};

}  // namespace game
