// Widgets are the rectangles that an interface is made of, measured in design pixels. The nearest
// `Panel` above a widget draws it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/render/picture.h"
#include "engine/scene/bounded.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// The point of a rectangle that lies on its object.
ENGINE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotPoint(Pivot pivot);

// By itself an invisible rectangle: something to anchor to, to clip by, to fade or to click on.
class Widget : public Component, public Bounded {
 public:
  static void Describe(Type<Widget>& type);

  // `size`, with what the widget shows filling in for a side that is zero.
  virtual Vec2 Size() const { return size; }
  Rect LocalBounds() const override;
  Rect WorldBounds() const { return Owner().LocalToWorld().Bounds(LocalBounds()); }
  // Draws nothing of its children. `opacity` is all that it has inherited.
  virtual void Draw(DrawList& list, float opacity) const {}

  Vec2 size;
  Pivot pivot = Pivot::Center;
  Color color;        // Its own tint.
  float alpha = 1;    // Fades it together with everything below it.
  int depth = 0;      // Within the panel; among equals, what is written later lies on top.
  bool clip = false;  // What is below it shows, and can be hit, only inside it.

 protected:
  Color Tint(float opacity) const { return color.WithAlpha(color.a * opacity); }
};

// A rectangle of plain colour.
class ColorBox : public Widget {
 public:
  void Draw(DrawList& list, float opacity) const override;
};

// A picture, at its own size unless given one. One with a slice border keeps that border's
// thickness. In scene data `place: PATH` also moves the object to where the picture was drawn on
// its sheet, as measured from the parent.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type);

  Vec2 Size() const override;
  Rect LocalBounds() const override;
  void Draw(DrawList& list, float opacity) const override;

  void SetPicture(const Picture& shown) { picture = shown; }
  // Another picture of the sheet or folder that the present one comes from.
  void SetPictureNamed(const std::string& name);
  // From now on it is as large as its picture.
  void UsePixelSize() { size = {}; }

  Picture picture;
  bool silhouette = false;  // Only the picture's shape, in `color`.

 private:
  Placer place_{picture, kPixelsPerUnit, false};
};

// Fades the widgets on and below its object, and switches the controls among them off.
class WidgetGroup : public Component {
 public:
  static void Describe(Type<WidgetGroup>& type);

  float alpha = 1;
  bool interactable = true;
};

// The box around the enabled widgets on and below `object`, in the local space of `space`,
// which is that object or one above it.
std::optional<Rect> WidgetBounds(const Object& object, const Object& space);

}  // namespace engine
