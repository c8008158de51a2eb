#include "engine/render/backdrop_keeping.h"

namespace engine {
namespace {

bool Same(const DrawList::Quad& a, const DrawList::Quad& b) {
  return a.texture == b.texture && a.revision == b.revision && a.shape == b.shape &&
         a.part == b.part && a.clip == b.clip && a.paint.color == b.paint.color &&
         a.paint.silhouette == b.paint.silhouette;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

}  // namespace

std::optional<Rect> BackdropKeeping::Next(const DrawList::Quad* cover,
                                          const std::vector<Rect>& areas, const Rect& window) {
  // A plain colour costs nothing to fill. A picture is kept only once it has held still for a
  // frame, so that a scrolling camera does not paint it twice.
  const bool steady = cover && cover->texture && last_ && Same(*last_, *cover);
  last_ = cover ? std::optional(*cover) : std::nullopt;
  if (!steady || (kept_ && !Same(*kept_, *cover))) kept_.reset();
  const bool whole = areas.size() == 1 && Within(window, areas.front());
  if (!steady || whole) return std::nullopt;
  Rect wanted = kept_ ? area_ : areas.front();
  bool inside = kept_.has_value();
  for (const Rect& area : areas) {
    inside = inside && Within(area, area_);
    wanted = wanted.Union(area);
  }
  if (inside) return std::nullopt;
  kept_ = *cover;
  area_ = Rect{wanted.min - Vec2{kSpare, kSpare}, wanted.max + Vec2{kSpare, kSpare}}.Intersection(
      window);
  return area_;
}

bool BackdropKeeping::Shows(const DrawList::Quad& cover, const Rect& area) const {
  return kept_ && Same(*kept_, cover) && Within(area, area_);
}

}  // namespace engine
