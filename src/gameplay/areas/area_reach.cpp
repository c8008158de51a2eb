#include "gameplay/areas/area_reach.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/physics/collider.h"
#include "gameplay/areas/control_area.h"

namespace game {
namespace {

// Left free on either side of a cut: about the hero's own radius, so that he never touches both
// areas.
constexpr float kGap = 0.09f;
// Kept between a cut and either spot: more than a walk may stop short of it, along the floor; and
// across its depth, where walks come in flat, that part of it.
constexpr float kSpotClearanceX = 0.55f, kSpotClearanceY = 0.35f;
// The lowest that the hero can stand in any room.
constexpr float kFloorFront = -5.25f;

float Low(const Rect& box, bool x) { return x ? box.min.x : box.min.y; }
float High(const Rect& box, bool x) { return x ? box.max.x : box.max.y; }

// How far apart two footprints are on one axis; below zero, how far they overlap.
float Apart(const Rect& a, const Rect& b, bool x) {
  return std::max(Low(b, x) - High(a, x), Low(a, x) - High(b, x));
}

// The outline of the cells of a grid that are kept, as one loop round the cells that connect to
// `start`: the grid lines are `xs` and `ys`, a cell (i, j) lies between xs[i] and xs[i + 1].
std::vector<Vec2> Outline(const std::vector<float>& xs, const std::vector<float>& ys,
                          std::vector<std::vector<bool>> kept, size_t startX, size_t startY) {
  const size_t w = xs.size() - 1, h = ys.size() - 1;
  // Only the cells that connect to the start.
  std::vector<std::vector<bool>> reached(w, std::vector<bool>(h, false));
  std::vector<std::pair<size_t, size_t>> todo{{startX, startY}};
  reached[startX][startY] = true;
  while (!todo.empty()) {
    const auto [i, j] = todo.back();
    todo.pop_back();
    const std::pair<int, int> steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& [di, dj] : steps) {
      const int ni = static_cast<int>(i) + di, nj = static_cast<int>(j) + dj;
      if (ni < 0 || nj < 0 || ni >= static_cast<int>(w) || nj >= static_cast<int>(h)) continue;
      if (!kept[ni][nj] || reached[ni][nj]) continue;
      reached[ni][nj] = true;
      todo.emplace_back(ni, nj);
    }
  }
  const auto in = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < static_cast<int>(w) && j < static_cast<int>(h) && reached[i][j];
  };
  // Edges with the kept side on their left, from grid corner to grid corner.
  std::multimap<std::pair<int, int>, std::pair<int, int>> edges;
  for (int i = 0; i < static_cast<int>(w); ++i) {
    for (int j = 0; j < static_cast<int>(h); ++j) {
      if (!in(i, j)) continue;
      if (!in(i, j - 1)) edges.insert({{i, j}, {i + 1, j}});
      if (!in(i + 1, j)) edges.insert({{i + 1, j}, {i + 1, j + 1}});
      if (!in(i, j + 1)) edges.insert({{i + 1, j + 1}, {i, j + 1}});
      if (!in(i - 1, j)) edges.insert({{i, j + 1}, {i, j}});
    }
  }
  // The outer loop starts at the lowest corner of the leftmost column, which no hole reaches.
  std::vector<Vec2> loop;
  auto at = edges.begin()->first;
  const auto first = at;
  for (size_t guard = edges.size(); guard > 0; --guard) {
    auto next = edges.find(at);
    if (next == edges.end()) break;
    const auto to = next->second;
    edges.erase(next);
    loop.emplace_back(xs[at.first], ys[at.second]);
    at = to;
    if (at == first) break;
  }
  // Corners only.
  std::vector<Vec2> corners;
  for (size_t k = 0; k < loop.size(); ++k) {
    const Vec2 before = loop[(k + loop.size() - 1) % loop.size()], here = loop[k],
               after = loop[(k + 1) % loop.size()];
    const bool straight =
        (before.x == here.x && here.x == after.x) || (before.y == here.y && here.y == after.y);
    if (!straight) corners.push_back(here);
  }
  return corners;
}

}  // namespace

void AreaReach::Describe(Type<AreaReach>& type) {
  type.Extends<BaseObject>()
      .Field("thing", &AreaReach::thing)
      .Field("size", &AreaReach::size)
      .Field("margin", &AreaReach::margin);
}

void AreaReach::OnCreate() { Fit(); }

void AreaReach::OnActivateHandle() {
  shown().push_back(this);
  Fit();
}

void AreaReach::OnDeactivateHandle() { std::erase(shown(), Ref<AreaReach>(this)); }

// Things come and go with the flags, and an area may be switched off by its puzzle: it fits again
// when what it is cut by has changed, and allocates nothing while nothing has.
void AreaReach::Update() {
  const auto mix = [](double sum, const Rect& box) {
    return sum * 31 + box.min.x + 3 * box.min.y + 7 * box.max.x + 13 * box.max.y;
  };
  double key = mix(0, Grown());
  for (const Ref<AreaReach>& other : shown()) {
    if (other && other.get() != this && other->Usable()) key = mix(key, other->Grown());
  }
  if (key == fitted_) return;
  fitted_ = key;
  Fit();
}

bool AreaReach::Usable() const {
  const Ref<ControlArea> area = Owner().Get<ControlArea>();
  return thing && thing->ActiveInHierarchy() && area && area->ActiveAndEnabled();
}

Rect AreaReach::Band() const { return Rect::Around(Spot(), size); }

Rect AreaReach::Thing() const {
  const Ref<Collider> tapped = thing ? thing->Get<Collider>() : Ref<Collider>();
  return tapped ? tapped->Bounds() : Rect{Spot(), Spot()};
}

// Where the thing meets the floor: itself, when it lies lower than the spot's feet, else the back
// of the band below it.
Rect AreaReach::Foot() const {
  Rect foot = Thing();
  const float back = Band().max.y;
  if (foot.min.y >= Spot().y) foot.min.y = foot.max.y = back;
  foot.max.y = std::min(foot.max.y, back);
  return foot;
}

Rect AreaReach::Grown() const {
  const Rect box = Thing();
  Rect reach = Band().Union({box.min - Vec2(margin, margin), box.max + Vec2(margin, margin)});
  // In front of a thing on the wall, down to the front of any floor, under the thing itself: a
  // player who walks up to it from the front stops there.
  if (box.min.y >= Spot().y) reach.min.y = std::min(Band().min.y, kFloorFront);
  return reach;
}

// The grown area as boxes: whole, or above the band's front and the strip under a thing on the
// wall.
std::vector<Rect> AreaReach::Parts() const {
  const Rect reach = Grown(), band = Band(), box = Thing();
  if (box.min.y < Spot().y || reach.min.y >= band.min.y) return {reach};
  return {{{reach.min.x, band.min.y}, reach.max},
          {{std::max(box.min.x, reach.min.x), reach.min.y},
           {std::min(box.max.x, reach.max.x), band.min.y}}};
}

// The part of the overlap with a neighbour that lies on its side: along the axis on which their
// footprints stand further apart, halfway between them, or across the middle of the overlap where
// they meet. Both sides work it out alike.
std::vector<Rect> AreaReach::Ceded(const AreaReach& other) const {
  const Rect mine = Grown(), theirs = other.Grown();
  if (!mine.Overlaps(theirs)) return {};
  const Rect both = mine.Intersection(theirs);
  const Rect a = Foot(), b = other.Foot();
  const Vec2 spot = Spot(), yours = other.Spot();
  const auto cut = [&](bool x) -> std::optional<float> {
    const float clearance = x ? kSpotClearanceX : kSpotClearanceY;
    const float s = x ? spot.x : spot.y, t = x ? yours.x : yours.y;
    const float low = std::min(s, t) + clearance, high = std::max(s, t) - clearance;
    if (low > high + 0.001f) return std::nullopt;  // Spots exactly far enough apart are.
    float at = (Low(both, x) + High(both, x)) / 2;
    if (High(a, x) <= Low(b, x)) at = (High(a, x) + Low(b, x)) / 2;
    if (High(b, x) <= Low(a, x)) at = (High(b, x) + Low(a, x)) / 2;
    return std::clamp(at, low, high);
  };
  const bool preferX = Apart(a, b, true) >= Apart(a, b, false);
  bool x = preferX;
  std::optional<float> at = cut(x);
  if (!at) at = cut(x = !preferX);
  if (!at) return {};
  const bool keepLow = x ? spot.x < yours.x : spot.y < yours.y;
  std::vector<Rect> ceded;
  for (const Rect& part : Parts()) {
    for (const Rect& their : other.Parts()) {
      if (!part.Overlaps(their)) continue;
      const Rect overlap = part.Intersection(their);
      // Beyond the overlap too, by the strip that keeps the two apart where one area's side
      // meets the other's.
      Rect given{overlap.min - Vec2(2 * kGap, 2 * kGap), overlap.max + Vec2(2 * kGap, 2 * kGap)};
      float& edge =
          x ? (keepLow ? given.min.x : given.max.x) : (keepLow ? given.min.y : given.max.y);
      edge = keepLow ? std::max(edge, *at - kGap) : std::min(edge, *at + kGap);
      if (!given.Empty()) ceded.push_back(given);
    }
  }
  return ceded;
}

void AreaReach::Fit() {
  const Ref<PolygonCollider> zone = Owner().Get<PolygonCollider>();
  if (!zone) return;
  const Rect reach = Grown();
  std::vector<Rect> ceded;
  for (const Ref<AreaReach>& other : shown()) {
    if (!other || other.get() == this || !other->Usable()) continue;
    for (const Rect& part : Ceded(*other)) ceded.push_back(part);
  }
  // What lies beside the strip under a thing on the wall is not the area's.
  const std::vector<Rect> parts = Parts();
  if (parts.size() == 2) {
    const Rect& strip = parts[1];
    ceded.push_back({reach.min, {strip.min.x, strip.max.y}});
    ceded.push_back({{strip.max.x, reach.min.y}, {reach.max.x, strip.max.y}});
  }
  // A grid on every edge, whose cells are kept unless they are given up.
  std::vector<float> xs{reach.min.x, reach.max.x}, ys{reach.min.y, reach.max.y};
  for (const Rect& part : ceded) {
    xs.insert(xs.end(), {part.min.x, part.max.x});
    ys.insert(ys.end(), {part.min.y, part.max.y});
  }
  for (std::vector<float>* lines : {&xs, &ys}) {
    std::sort(lines->begin(), lines->end());
    lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
  }
  std::erase_if(xs, [&](float v) { return v < reach.min.x || v > reach.max.x; });
  std::erase_if(ys, [&](float v) { return v < reach.min.y || v > reach.max.y; });
  std::vector<std::vector<bool>> kept(xs.size() - 1, std::vector<bool>(ys.size() - 1, true));
  size_t startX = 0, startY = 0;
  const Vec2 spot = Spot();
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      const Vec2 middle{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
      for (const Rect& part : ceded) kept[i][j] = kept[i][j] && !part.Contains(middle);
      if (xs[i] <= spot.x && spot.x <= xs[i + 1] && ys[j] <= spot.y && spot.y <= ys[j + 1]) {
        startX = i;
        startY = j;
      }
    }
  }
  if (!kept[startX][startY]) return;  // Never the case: a cut keeps clear of the spot.
  std::vector<Vec2> outline = Outline(xs, ys, std::move(kept), startX, startY);
  const Affine& toWorld = Owner().LocalToWorld();
  for (Vec2& corner : outline) {
    const Vec2 from = corner - toWorld.origin;
    corner = {from.x / toWorld.xAxis.Length(), from.y / toWorld.yAxis.Length()};
  }
  if (outline.size() < 3 || std::vector<Vec2>(zone->points) == outline) return;
  zone->points.assign(outline.begin(), outline.end());
}

}  // namespace game
