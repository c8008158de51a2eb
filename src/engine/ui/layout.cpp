/*
 * Places objects against a frame or in rows and columns. Anchor finds its frame in the parent's
 * space, works out a box there and moves or stretches its object to match. Grid and Table take
 * their children from Cells and a column and row for each from SlotOf, compute places from a top
 * left origin, and hand them to Place, which shifts the whole onto the pivot.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

void Anchor::Describe(Type<Anchor>& type) {
  type.Extends<Component>()
      .Field("target", &Anchor::target)
      .Field("min", &Anchor::min)
      .Field("max", &Anchor::max)
      .Field("pin", &Anchor::pin)
      .Field("offset", &Anchor::offset)
      .Field("left", &Anchor::left)
      .Field("right", &Anchor::right)
      .Field("bottom", &Anchor::bottom)
      .Field("top", &Anchor::top);
}

std::optional<Rect> Anchor::FrameInParent() const {
  const Ref<Object> parent = Owner().Parent();
  if (!parent) return std::nullopt;
  const Ref<Widget> widget = target ? target->Get<Widget>() : parent->GetInParents<Widget>();
  // Already in the parent's space, so no trip through the world is needed.
  if (widget && parent == &widget->Owner()) return widget->LocalBounds();

  const Ref<Camera> camera = target ? target->Get<Camera>() : Camera::ForLayer(Owner().Layer());
  const Affine& toWorld = parent->LocalToWorld();
  // A parent scaled to nothing has no inverse. Without a frame the object stays where it is.
  if ((!widget && !camera) || Cross(toWorld.xAxis, toWorld.yAxis) == 0) return std::nullopt;
  return toWorld.Inverse().Bounds(widget ? widget->WorldBounds() : camera->WorldRect());
}

void Anchor::Apply() {
  const std::optional<Rect> frame = FrameInParent();
  if (!frame) return;
  const Vec2 from = pin ? PivotPoint(*pin) : min, to = pin ? PivotPoint(*pin) : max;
  const Vec2 corner = frame->min + offset;
  // In a frame from 0 to 400, stretched with left 10 and right -10, the box runs from 10 to 390.
  const Rect box{corner + frame->Size() * from + Vec2{left, bottom},
                 corner + frame->Size() * to + Vec2{right, top}};
  if (applied_ == box) return;
  applied_ = box;

  // On an axis that does not stretch, the object stands midway between the two edges, so left 10
  // alone moves it by 5.
  Vec2 at = box.Center();
  if (const Ref<Widget> widget = Get<Widget>()) {
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
      if (from.*axis == to.*axis) continue;
      // Margins wider than the frame would give a negative size.
      widget->size.*axis = std::max(box.Size().*axis, 0.f);
      // The object's position is its widget's pivot: in a box from 10 to 390, a left pivot goes to
      // 10 and a center one to 200.
      at.*axis = Lerp(box.min.*axis, box.max.*axis, PivotPoint(widget->pivot).*axis);
    }
  }
  Owner().SetLocalPosition({at, Owner().LocalPosition().z});
}

void Arrangement::Describe(Type<Arrangement>& type) {
  type.Extends<Component>()
      .Field("perLine", &Arrangement::perLine)
      .Field("vertical", &Arrangement::vertical)
      .Field("sortByName", &Arrangement::sortByName)
      .Field("pivot", &Arrangement::pivot)
      .Method("Reposition", &Arrangement::Reposition);
}

std::vector<Ref<Object>> Arrangement::Cells() const {
  std::vector<Ref<Object>> cells = Owner().Children();
  std::erase_if(cells, [](const Ref<Object>& cell) { return !cell->ActiveSelf(); });
  if (sortByName) {
    // Equal names keep their order as children. Names compare as text, so "Item10" comes before
    // "Item2".
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  }
  return cells;
}

// With 3 per line, index 7 is the second in the third line: column 1, row 2, or column 2, row 1
// when vertical.
Arrangement::Slot Arrangement::SlotOf(size_t index) const {
  const size_t line = perLine > 0 ? index / perLine : 0;
  const size_t along = perLine > 0 ? index % perLine : index;
  return vertical ? Slot{line, along} : Slot{along, line};
}

void Arrangement::Place(const std::vector<Ref<Object>>& cells, const std::vector<Vec2>& places,
                        Vec2 extent) const {
  // Top left gives no shift. A center pivot with an extent of 400 by 200 shifts by (-200, 100).
  const Vec2 shift = extent * (Vec2{0, 1} - PivotPoint(pivot));
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetLocalPosition({places[i] + shift, cells[i]->LocalPosition().z});
  }
}

void Grid::Describe(Type<Grid>& type) {
  type.Extends<Arrangement>().Field("cellSize", &Grid::cellSize);
}

void Grid::Reposition() {
  const std::vector<Ref<Object>> cells = Cells();
  std::vector<Vec2> places;
  Rect filled;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Slot slot = SlotOf(i);
    places.push_back(cellSize *
                     Vec2(static_cast<float>(slot.column), -static_cast<float>(slot.row)));
    // Covers origins, not cell sizes: three cells in a line at steps of 200 fill 400, so a center
    // pivot puts the middle one on the object.
    filled = filled.Including(places.back());
  }
  Place(cells, places, filled.Size());
}

void Table::Describe(Type<Table>& type) {
  type.Extends<Arrangement>().Field("gap", &Table::gap).Field("cellAlign", &Table::cellAlign);
}

void Table::Reposition() {
  const std::vector<Ref<Object>> cells = Cells();
  std::vector<Rect> boxes;  // Around each cell's origin.
  // One entry per cell is enough, since no column or row number reaches the number of cells.
  std::vector<float> widths(cells.size()), heights(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    const Vec2 origin = cells[i]->LocalPosition().xy();
    const Rect box = WidgetBounds(*cells[i], Owner()).value_or(Rect{origin, origin});
    // Relative to the cell's origin, so where an earlier layout left the cell does not matter.
    boxes.push_back({box.min - origin, box.max - origin});
    const Slot slot = SlotOf(i);
    widths[slot.column] = std::max(widths[slot.column], box.Size().x);
    heights[slot.row] = std::max(heights[slot.row], box.Size().y);
  }

  std::vector<Vec2> places;
  Rect filled;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Slot slot = SlotOf(i);
    const Vec2 room{widths[slot.column], heights[slot.row]};
    Vec2 bottomLeft{0, -room.y};
    for (size_t column = 0; column < slot.column; ++column) bottomLeft.x += widths[column] + gap.x;
    // With row heights 50 and 30 and a gap of 10, the second row's bottom is at -30 - 60 = -90.
    for (size_t row = 0; row < slot.row; ++row) bottomLeft.y -= heights[row] + gap.y;
    // Subtracting the box's min turns a corner into an origin. A box from -20 to 20 centered in
    // 100 has its left edge at 30 and its origin at 50.
    places.push_back(bottomLeft + (room - boxes[i].Size()) * PivotPoint(cellAlign) - boxes[i].min);
    filled = filled.Union({bottomLeft, bottomLeft + room});
  }
  Place(cells, places, filled.Size());
}

}  // namespace engine
