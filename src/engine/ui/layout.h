// Placing widgets: against the screen or another widget, in cells, and side by side.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

// Ties its object to a frame: the widget or the camera's view on `target`, by default the nearest
// widget above it, else the screen. `min` and `max` are points of that frame, from (0, 0) to
// (1, 1). On an axis where they differ the object's widget stretches between them; where they are
// equal the object stands there and keeps its size. It moves the object only when the answer
// changes, so a drag or a tween may move it in between.
class Anchor : public Component {
 public:
  static void Describe(Type<Anchor>& type);

  // Takes effect now; otherwise changes do so before the frame is drawn.
  void Apply();

  Ref<Object> target;
  Vec2 min{0, 0}, max{1, 1};
  std::optional<Pivot> pin;  // Short for `min` and `max` both on that point.
  Vec2 offset;
  // Added to each edge: rightwards and upwards.
  float left = 0, right = 0, bottom = 0, top = 0;

 protected:
  void WhenEnabled() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  std::optional<Rect> FrameInParent() const;

  std::optional<Rect> applied_;
};

// Lays out the active children of its object, when it starts and whenever it is asked to.
class Arrangement : public Component {
 public:
  static void Describe(Type<Arrangement>& type);

  virtual void Reposition() = 0;
  // In the order they are laid out.
  std::vector<Ref<Object>> Cells() const;

  int perLine = 0;        // 0 puts them all in one line.
  bool vertical = false;  // Lines are columns.
  bool sortByName = false;
  Pivot pivot = Pivot::TopLeft;  // The point of the whole that lies on the object.

 protected:
  void WhenStarted() override { Reposition(); }

  struct Slot {
    size_t column, row;
  };
  Slot SlotOf(size_t index) const;
  // Takes places that run right and down from the origin and fill `extent`.
  void Place(const std::vector<Ref<Object>>& cells, const std::vector<Vec2>& places,
             Vec2 extent) const;
};

// Equal steps from one child's origin to the next.
class Grid : public Arrangement {
 public:
  static void Describe(Type<Grid>& type);

  void Reposition() override;

  Vec2 cellSize{200, 200};
};

// Each column is as wide, and each row as high, as its largest child's widgets.
class Table : public Arrangement {
 public:
  static void Describe(Type<Table>& type);

  void Reposition() override;

  Vec2 gap;
  Pivot cellAlign = Pivot::Center;
};

}  // namespace engine
