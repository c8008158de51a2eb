/*
 * Draws a round-ended stroke into an image in place: each pixel near the segment is covered
 * according to its distance from it, and blended by that much.
 */
#include "engine/render/paint.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  // A segment without length counts as a point, which avoids dividing by zero and paints a disc.
  const float along = span == Vec2() ? 0 : Clamp01(Dot(point - from, span) / span.SqrLength());
  return Distance(point, from + span * along);
}

// Colour counts as much as it is opaque, so ink on clear paper keeps its hue at the edge.
Pixel Blend(Pixel old, Color color, float amount) {
  const float oldWeight = static_cast<float>(old.a) / 255 * (1 - amount),
              newWeight = color.a * amount;
  const float alpha = oldWeight + newWeight;
  if (alpha <= 0) return {};
  const auto channel = [&](uint8_t was, float wanted) {
    // On clear paper the old weight is 0, so the new colour is taken whole however faint the
    // coverage.
    return static_cast<uint8_t>(Round(Lerp<float>(was, Clamp01(wanted) * 255, newWeight / alpha)));
  };
  return {channel(old.r, color.r), channel(old.g, color.g), channel(old.b, color.b),
          static_cast<uint8_t>(Round(Clamp01(alpha) * 255))};
}

}  // namespace

bool PaintLine(Vec2 from, Vec2 to, float radius, Color color, float hardness, Image& image) {
  // Width of the soft rim, at least a pixel. Radius 10 and hardness 2 give 5: full cover up to 7.5
  // from the line, none from 12.5.
  const float edge = std::max(radius / std::max(hardness, 1.f), 1.f);
  const Vec2 reach(radius + edge, radius + edge);
  const Vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
  const Rect line = Rect{from, from}.Including(to);
  const Rect box = Rect{line.min - reach, line.max + reach}.Intersection({{}, size});
  if (box.Empty()) return false;

  bool changed = false;
  for (auto y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
    for (auto x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
      const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float amount = Clamp01((radius - DistanceToSegment(centre, from, to)) / edge + 0.5f);
      if (amount == 0) continue;
      // Positions are y up, rows run down.
      Pixel& pixel = image.At(x, image.height - 1 - y);
      const Pixel painted = Blend(pixel, color, amount);
      // Paint that leaves the stored bytes as they were does not count as a change.
      changed |= std::exchange(pixel, painted) != painted;
    }
  }
  return changed;
}

}  // namespace engine
