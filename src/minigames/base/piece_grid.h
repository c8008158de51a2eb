// A grid whose cells have a type and hold a piece, and the pieces that stand or glide on it.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "minigames/base/instance_list.h"

namespace engine {
class TweenPosition;
}

namespace game {

class PlayUITweens;

class GridPiece : public BaseObject {
 public:
  static void Describe(Type<GridPiece>& type);

  ZubPoint2 CurrentIndex() const { return currentIndex; }
  void SetCurrentIndex(ZubPoint2 cell);
  void DestroySelf();

  Ref<Sprite> spRender;
  ZubPoint2 oldIndex;  // The cell it held before.

 private:
  ZubPoint2 currentIndex;
};

class GlidingPiece : public GridPiece {
 public:
  static void Describe(Type<GlidingPiece>& type);

  // For the end of the position tween.
  virtual void OnFinishHandle();

  Ref<PlayUITweens> playTween;
  Ref<TweenPosition> tweenPosition;
  ZubPoint2 targetIndex;

 protected:
  void Glide(Vec3 position, Callback<> finish);

 private:
  Callback<> moveComplete;
};

// `CellType` has the members `none` and `empty`, which get no piece. `Piece` is a `GridPiece` with
// a field `type`. Outside the grid, and until it is built, every cell is `none` and takes no
// writes.
template <class CellType, class Piece>
class PieceGrid : public InstanceList {
 public:
  using ItemType = CellType;

  static void Describe(Type<PieceGrid>& type) {
    type.template Extends<InstanceList>()
        .Field("types", &PieceGrid::types)
        .Field("sprites", &PieceGrid::sprites);
  }

  ItemType GetType(ZubPoint2 at) const { return Has(at) ? itemTypes[Slot(at)] : ItemType::none; }
  Ref<Piece> GetDot(ZubPoint2 at) const { return Has(at) ? dots[Slot(at)] : nullptr; }
  virtual void SetType(ZubPoint2 at, ItemType type) {
    if (Has(at)) itemTypes[Slot(at)] = type;
  }
  // The piece takes the cell's place and type.
  void SetDot(ZubPoint2 at, Ref<Piece> piece) {
    if (!Has(at)) return;
    dots[Slot(at)] = piece;
    if (!piece) return;
    piece->SetCurrentIndex(at);
    piece->type = GetType(at);
    OnPieceStored(piece);
  }
  void SetDotAndType(ZubPoint2 at, Ref<Piece> piece, ItemType type) {
    SetType(at, type);
    SetDot(at, piece);
  }

  // The same for a cell given as column and row.
  ItemType GetType(int x, int y) const { return GetType(Cell(x, y)); }
  Ref<Piece> GetDot(int x, int y) const { return GetDot(Cell(x, y)); }
  void SetType(int x, int y, ItemType type) { SetType(Cell(x, y), type); }
  void SetDot(int x, int y, Ref<Piece> piece) { SetDot(Cell(x, y), piece); }
  void SetDotAndType(int x, int y, Ref<Piece> piece, ItemType type) {
    SetDotAndType(Cell(x, y), piece, type);
  }

  std::vector<ItemType> types;   // The layout, row by row from the top.
  std::vector<Picture> sprites;  // A new piece's picture, by type from 1.

 protected:
  virtual void OnPieceStored(Ref<Piece> piece) {}

  static size_t LookOf(ItemType type) { return static_cast<size_t>(type) - 1; }
  // Swaps types and pieces, and moves nothing on screen.
  void Exchange(ZubPoint2 a, ZubPoint2 b) {
    const Ref<Piece> piece = GetDot(a);
    const ItemType type = GetType(a);
    SetDotAndType(a, GetDot(b), GetType(b));
    SetDotAndType(b, piece, type);
  }

  void ReadyCreat() override {
    itemTypes.assign(CellCount(), ItemType::none);
    dots.assign(itemTypes.size(), nullptr);
    index = 0;
  }
  void OnCreat(int x, int y) override {
    const ItemType type = types.at(index++);
    SetType(x, y, type);
    if (type != ItemType::none && type != ItemType::empty) InstanceList::OnCreat(x, y);
  }
  void IsCreated(Ref<Object> instance, int x, int y) override {
    const Ref<Piece> piece = instance->template Get<Piece>();
    piece->spRender->picture = sprites.at(LookOf(GetType(x, y)));
    SetDot(x, y, piece);
  }

  std::vector<ItemType> itemTypes;  // Row by row, like `dots`.
  std::vector<Ref<Piece>> dots;

 private:
  bool Has(ZubPoint2 at) const { return !CheckOutSide(at) && Slot(at) < dots.size(); }

  size_t index = 0;  // Into `types`, while the grid is built.
};

}  // namespace game
