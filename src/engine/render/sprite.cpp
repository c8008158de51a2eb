/*
 * Draws sprites, lines and text by adding them to the draw list with the object's transform and
 * the renderer's tint. Each type also reports bounds in the object's own space, from which the
 * base class gets the world box. For sprites and text the drawing itself relies on those bounds.
 */
#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"

namespace engine {

void Sprite::Describe(Type<Sprite>& type) {
  type.Extends<Renderer>()
      .Field("picture", &Sprite::picture)
      .Field("place", &Sprite::place_)
      .Field("size", &Sprite::size)
      .Field("silhouette", &Sprite::silhouette)
      .Method("SetPicture", &Sprite::SetPicture);
}

Rect Sprite::LocalBounds() const {
  return size == Vec2{} ? picture.Bounds() : Rect::Around({}, size);
}

void Sprite::Draw(DrawList& list) {
  const Affine& toWorld = Owner().LocalToWorld();
  // A zero size means the picture's own measures, so this branch also takes a sprite with neither
  // size nor picture.
  if (size == Vec2{}) {
    list.Draw(picture, toWorld, {Tint(), silhouette});
  } else if (picture) {
    list.Slice(picture, toWorld, LocalBounds(), {Tint(), silhouette}, 1 / kPixelsPerUnit);
  } else {
    list.Fill(toWorld, LocalBounds(), Tint());
  }
}

void Line::Describe(Type<Line>& type) {
  type.Extends<Renderer>()
      .Field("points", &Line::points)
      .Field("width", &Line::width)
      .Field("worldSpace", &Line::worldSpace);
}

Rect Line::LocalBounds() const {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = bounds.Union(Rect::Around(point, {width, width}));
  // `WorldBounds` applies the object's transform to this result, so points already in the world
  // are first taken back through it.
  return worldSpace ? Owner().LocalToWorld().Inverse().Bounds(bounds) : bounds;
}

void Line::Draw(DrawList& list) {
  const Affine toWorld = worldSpace ? Affine{} : Owner().LocalToWorld();
  // Fewer than two points draw nothing.
  for (size_t i = 1; i < points.size(); ++i) {
    list.Line(toWorld.Point(points[i - 1]), toWorld.Point(points[i]), width, Tint());
  }
}

void WorldText::Describe(Type<WorldText>& type) {
  type.Extends<Renderer>()
      .Field("text", &WorldText::text)
      .Field("font", &WorldText::font)
      .Field("size", &WorldText::size)
      .Field("maxWidth", &WorldText::maxWidth)
      .Field("align", &WorldText::align)
      .Method("SetText", &WorldText::SetText);
}

Rect WorldText::LocalBounds() const {
  // Laid out here and kept in the mutable `layout_`; `Set` returns early when nothing has changed,
  // so asking often is cheap.
  layout_.Set(text, {.font = font, .size = size, .maxWidth = maxWidth, .align = align});
  const Vec2 extent = layout_.Size() / kPixelsPerUnit;
  // With a share of 0 and a width of 2 the box is centred on x = 1, so it runs from 0 to 2 and the
  // object stands at its left end.
  return Rect::Around({extent.x * (0.5f - AlignShare(align)), 0}, extent);
}

void WorldText::Draw(DrawList& list) {
  // Must come before `layout_.Draw`, since this call is what brings the layout up to date.
  const Rect box = LocalBounds();
  // The layout starts at its top left corner and goes down into negative y, so its origin goes to
  // that corner of the box.
  const Affine toObject = Affine::From({box.min.x, box.max.y}, 0, Vec2{1, 1} / kPixelsPerUnit);
  layout_.Draw(list, Owner().LocalToWorld() * toObject, Tint());
}

}  // namespace engine
