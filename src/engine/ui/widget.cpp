/*
 * Works out the rectangles of widgets from size, pivot and picture, and passes them with their
 * tint to the draw list. `WidgetBounds` joins the rectangles of a whole subtree in the space of an
 * object above it.
 */
#include "engine/ui/widget.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Goes by local transforms, so that the answer holds while a window is still scaled to nothing.
Affine ToAncestor(const Object& object, const Object& ancestor) {
  // Ends the climb, so `ancestor` has to be the object or one above it. The ancestor's own
  // transform is left out.
  if (&object == &ancestor) return {};
  const Affine local =
      Affine::From(object.LocalPosition().xy(), object.LocalAngle(), object.LocalScale().xy());
  return ToAncestor(*object.Parent(), ancestor) * local;
}

void Include(const Object& object, const Object& space, std::optional<Rect>& bounds) {
  if (const Ref<Widget> widget = object.Get<Widget>(); widget && widget->Enabled()) {
    const Rect box = ToAncestor(object, space).Bounds(widget->LocalBounds());
    // The first box is taken as it is; joining it to an empty rectangle could draw the origin in.
    if (!box.Empty()) bounds = bounds ? bounds->Union(box) : box;
    // What is below shows only inside this box, so it cannot enlarge the bounds. A disabled widget
    // does not stop the search.
    if (widget->clip) return;
  }
  for (const Ref<Object>& child : object.Children()) {
    if (child->ActiveSelf()) Include(*child, space, bounds);
  }
}

}  // namespace

Vec2 PivotPoint(Pivot pivot) {
  // Relies on the order of `Pivot`, three to a row from the top: `Right` is 5, so column 2 and row
  // 1, which gives (1, 0.5).
  const int column = static_cast<int>(pivot) % 3, row = static_cast<int>(pivot) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void Widget::Describe(Type<Widget>& type) {
  type.Extends<Component>()
      .Field("size", &Widget::size)
      .Field("pivot", &Widget::pivot)
      .Field("color", &Widget::color)
      .Field("alpha", &Widget::alpha)
      .Field("depth", &Widget::depth)
      .Field("clip", &Widget::clip);
}

// A size of 100 by 40 with pivot `TopLeft`, the point (0, 1), reaches from (0, -40) to (100, 0).
Rect Widget::LocalBounds() const {
  const Vec2 extent = Size();
  const Vec2 min = -extent * PivotPoint(pivot);
  return {min, min + extent};
}

void ColorBox::Draw(DrawList& list, float opacity) const {
  list.Fill(Owner().LocalToWorld(), LocalBounds(), Tint(opacity));
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Extends<Widget>()
      .Field("picture", &Graphic::picture)
      .Field("place", &Graphic::place_)
      .Field("silhouette", &Graphic::silhouette)
      .Method("SetPicture", &Graphic::SetPicture);
}

// Each side is filled in separately: size (100, 0) with a picture of 64 by 32 gives 100 by 32.
Vec2 Graphic::Size() const {
  const Vec2 natural = picture.PixelSize();
  return {size.x != 0 ? size.x : natural.x, size.y != 0 ? size.y : natural.y};
}

Rect Graphic::LocalBounds() const {
  // With neither size nor pivot set, the picture keeps its own pivot, which need not be its
  // middle.
  if (size != Vec2{} || pivot != Pivot::Center) return Widget::LocalBounds();
  const Rect aroundItsOwnPivot = picture.Bounds();
  return {aroundItsOwnPivot.min * kPixelsPerUnit, aroundItsOwnPivot.max * kPixelsPerUnit};
}

void Graphic::Draw(DrawList& list, float opacity) const {
  list.Slice(picture, Owner().LocalToWorld(), LocalBounds(), {Tint(opacity), silhouette});
}

void Graphic::SetPictureNamed(const std::string& name) {
  // Swaps the part after the last slash: "icons/coin" and "gem" give "icons/gem". Without a slash,
  // `npos` + 1 wraps to 0 and the name stands alone. If loading fails, the present picture stays.
  const std::string path = picture.Name().substr(0, picture.Name().rfind('/') + 1) + name;
  if (const Picture found = Picture::Load(path)) {
    picture = found;
  } else {
    Log::Error("{}：没有图片“{}”", Owner().Path(), path);
  }
}

void WidgetGroup::Describe(Type<WidgetGroup>& type) {
  type.Extends<Component>()
      .Field("alpha", &WidgetGroup::alpha)
      .Field("interactable", &WidgetGroup::interactable);
}

std::optional<Rect> WidgetBounds(const Object& object, const Object& space) {
  std::optional<Rect> bounds;
  Include(object, space, bounds);
  return bounds;
}

}  // namespace engine
