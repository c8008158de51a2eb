/*
 * Works out how much of a picture a window shows, and converts between parts of the picture (0 to
 * 1, y up), boxes of pixels (from the top left) and shares of a quad's unit square. A visible part
 * can be rounded out to pixels, turned back into the part those pixels cover, and used to trim the
 * quad to match.
 */
#include "engine/render/shown_part.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Rect kUnit{{0, 0}, {1, 1}};

}  // namespace

Rect PartInWindow(const DrawList::Quad& quad, const Affine& toWindow, const Rect& window) {
  if (quad.shape.xAxis.y != 0 || quad.shape.yAxis.x != 0) return quad.part;
  const Affine placed = toWindow * quad.shape;
  const Rect seen =
      placed.Bounds(kUnit).Intersection(window).Intersection(toWindow.Bounds(quad.clip));
  if (seen.Empty()) return {};
  const Rect unit = placed.Inverse().Bounds(seen);
  const Vec2 size = quad.part.Size();
  const Vec2 corner = quad.part.min + size * unit.min;
  // Builds the box from two opposite corners in either order, since a mirrored quad has a part of
  // negative size.
  return Rect{corner, corner}.Including(quad.part.min + size * unit.max);
}

PixelBox PixelsHolding(const Rect& part, int columns, int rows) {
  const auto width = static_cast<float>(columns), height = static_cast<float>(rows);
  // Of 100 columns, 0.25 to 0.5 needs pixels 25 to 50 and gives 24 to 51. The picture's edges
  // limit the extra pixel.
  return {std::max(0, static_cast<int>(std::floor(part.min.x * width)) - 1),
          std::max(0, static_cast<int>(std::floor((1 - part.max.y) * height)) - 1),
          std::min(columns, static_cast<int>(std::ceil(part.max.x * width)) + 1),
          std::min(rows, static_cast<int>(std::ceil((1 - part.min.y) * height)) + 1)};
}

Rect PartOf(const PixelBox& box, int columns, int rows, bool inner) {
  PixelBox used = box;
  if (inner) {
    // Takes the extra pixel off just where the box stops short of the picture's edge: 24 to 51 of
    // 100 becomes 25 to 50, but a left of 0 stays.
    used.left += box.left > 0;
    used.top += box.top > 0;
    used.right -= box.right < columns;
    used.bottom -= box.bottom < rows;
  }
  const auto width = static_cast<float>(columns), height = static_cast<float>(rows);
  return {{static_cast<float>(used.left) / width, 1 - static_cast<float>(used.bottom) / height},
          {static_cast<float>(used.right) / width, 1 - static_cast<float>(used.top) / height}};
}

Rect ShareWithin(const DrawList::Quad& quad, const Rect& part) {
  Rect share = kUnit;
  const Vec2 start = quad.part.min, size = quad.part.Size();
  const auto limit = [](float from, float size, float low, float high, float& min, float& max) {
    // The quad shows a single line of the picture along this axis, so the share stays whole and
    // nothing is divided by zero.
    if (size == 0) return;
    // From 0 with size 0.5, limits of 0.25 and 1 give 0.5 and 2, clamped to 0.5 and 1. A negative
    // size swaps the two, hence the min and max.
    const float a = (low - from) / size, b = (high - from) / size;
    min = std::max(0.f, std::min(a, b));
    max = std::min(1.f, std::max(a, b));
  };
  limit(start.x, size.x, part.min.x, part.max.x, share.min.x, share.max.x);
  limit(start.y, size.y, part.min.y, part.max.y, share.min.y, share.max.y);
  return share.Empty() ? Rect{} : share;
}

}  // namespace engine
