/*
 * Carves the walkable polygons with Clipper and answers questions about them. The constructor
 * joins the floors, shrinks them by the margin and cuts out the obstacles, then derives the
 * outlines, the slightly larger fences and a graph of corners that see one another, in that order,
 * since linking reads both earlier results. FindPath settles where the ends lie and leaves the
 * route to Search, which walks that graph. Queries change nothing, so a changed scene needs a new
 * object.
 */
#include "engine/navigation/walkable_area.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace engine {
namespace {

namespace clip = ClipperLib;

// A coordinate of 1.5 becomes 150000, and finer detail than 0.00001 is rounded away.
constexpr double kGrid = 1e5;  // Clipper counts in integers: this many to a world unit.
constexpr float kFenceGap = 1e-3f;
constexpr float kFar = std::numeric_limits<float>::infinity();

clip::Paths ToPaths(const Polygon& polygon) {
  clip::Path path;
  for (const Vec2 point : polygon) {
    path.emplace_back(std::llround(point.x * kGrid), std::llround(point.y * kGrid));
  }
  // Either winding is accepted; the points are put into the one order that Clipper treats as an
  // outer outline.
  if (!clip::Orientation(path)) clip::ReversePath(path);
  return {path};
}

Polygon ToPolygon(const clip::Path& path) {
  Polygon polygon;
  for (const clip::IntPoint& point : path) {
    polygon.push_back({static_cast<float>(static_cast<double>(point.X) / kGrid),
                       static_cast<float>(static_cast<double>(point.Y) / kGrid)});
  }
  return polygon;
}

// A negative `by` shrinks, and what is too narrow vanishes: shrinking by 0.5 leaves nothing of a
// strip 0.8 wide. Mitred joins avoid the many points of rounded ones, each of which could become a
// corner to search.
clip::Paths Grown(const clip::Paths& paths, float by) {
  clip::ClipperOffset offset;
  offset.AddPaths(paths, clip::jtMiter, clip::etClosedPolygon);
  clip::Paths grown;
  offset.Execute(grown, by * kGrid);
  return grown;
}

clip::Paths Combined(const clip::Paths& area, clip::ClipType how, const clip::Paths& with) {
  clip::Clipper clipper;
  clipper.AddPaths(area, clip::ptSubject, true);
  clipper.AddPaths(with, clip::ptClip, true);
  clip::Paths result;
  clipper.Execute(how, result, clip::pftNonZero, clip::pftNonZero);
  return result;
}

}  // namespace

WalkableArea::WalkableArea(const std::vector<Polygon>& floors,
                           const std::vector<Obstacle>& obstacles, float margin) {
  clip::Paths area;
  for (const Polygon& floor : floors) area = Combined(area, clip::ctUnion, ToPaths(floor));
  area = Grown(area, -margin);
  for (const Obstacle& obstacle : obstacles) {
    // With a margin of 0.3 and an inflate of 0.2, a solid outline grows by 0.5 before it is cut
    // out, while an inverted one shrinks by 0.5 and only what lies within it is kept.
    const float distance = margin + obstacle.inflate;
    const clip::Paths outline = ToPaths(obstacle.outline);
    area = obstacle.inverted ? Combined(area, clip::ctIntersection, Grown(outline, -distance))
                             : Combined(area, clip::ctDifference, Grown(outline, distance));
  }
  for (const clip::Path& path : area) outlines_.push_back(ToPolygon(path));
  for (const clip::Path& path : Grown(area, kFenceGap)) {
    Polygon outline = ToPolygon(path);
    // Taken before the outline is moved away on the next line.
    const Rect bounds = BoundsOf(outline);
    fences_.push_back({std::move(outline), bounds});
  }
  LinkCorners();
}

void WalkableArea::LinkCorners() {
  // Clipper keeps the area on the left of every outline, so a right turn juts into it.
  for (const Polygon& outline : outlines_) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
      // Adding `count` before the step back keeps the unsigned index from wrapping at the first
      // point.
      const Vec2 in = outline[i] - outline[(i + count - 1) % count];
      const Vec2 out = outline[(i + 1) % count] - outline[i];
      // Going right (1, 0) and then down (0, -1) gives -1, a right turn, so the point is kept.
      if (Cross(in, out) < 0) corners_.push_back({outline[i], {}});
    }
  }
  for (size_t a = 0; a < corners_.size(); ++a) {
    // With b below a, a pair is tested once and entered on both sides. The work grows with the
    // square of the number of corners, and it is spent here so that Search can reuse the links.
    for (size_t b = 0; b < a; ++b) {
      if (CrossesFence(corners_[a].position, corners_[b].position)) continue;
      corners_[a].seen.push_back(b);
      corners_[b].seen.push_back(a);
    }
  }
}

bool WalkableArea::Contains(Vec2 point) const {
  const auto encloses = [point](const Fence& fence) { return Encloses(fence.outline, point); };
  // Holes are fences too, so parity decides: a point on the floor is enclosed once, one in a hole
  // twice, and one on an island within the hole three times.
  return std::count_if(fences_.begin(), fences_.end(), encloses) % 2 == 1;
}

Vec2 WalkableArea::ClosestEdgePoint(Vec2 point) const {
  Vec2 closest = point;
  float least = kFar;
  for (const Polygon& outline : outlines_) {
    const Vec2 candidate = ClosestOnOutline(outline, point);
    const float distance = Distance(candidate, point);
    if (distance < least) {
      least = distance;
      closest = candidate;
    }
  }
  return closest;
}

bool WalkableArea::CrossesFence(Vec2 from, Vec2 to) const {
  const Rect reach = Rect{from, from}.Including(to);
  for (const auto& [outline, bounds] : fences_) {
    if (!bounds.Overlaps(reach)) continue;
    // `last` starts at the final point, so the edge that closes the outline is tested as well.
    for (size_t i = 0, last = outline.size() - 1; i < outline.size(); last = i++) {
      if (SegmentsCross(from, to, outline[last], outline[i])) return true;
    }
  }
  return false;
}

bool WalkableArea::HasLineOfSight(Vec2 from, Vec2 to) const {
  // One end is enough: when no fence lies between them, both are on the same side.
  return !CrossesFence(from, to) && Contains(from);
}

std::vector<Vec2> WalkableArea::FindPath(Vec2 start, Vec2 goal) const {
  if (!Contains(goal)) return {};
  if (Contains(start)) return Search(start, goal);
  std::vector<Vec2> path = Search(ClosestEdgePoint(start), goal);
  if (!path.empty()) path.insert(path.begin(), start);
  return path;
}

// A* over the corners. The estimate is the straight way to the goal, so the first corner taken
// from the queue that really sees the goal ends the shortest path.
std::vector<Vec2> WalkableArea::Search(Vec2 start, Vec2 goal) const {
  if (!CrossesFence(start, goal)) return {start, goal};

  // One past the last corner, a number that no corner has. It marks a leg that begins at the start
  // and ends the walk back.
  const size_t fromStart = corners_.size();
  struct Visit {
    float cost = kFar;
    size_t from = 0;
    bool closed = false;
  };
  std::vector<Visit> visits(corners_.size());
  using Entry = std::pair<float, size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // Records a cheaper way to a corner. The older queue entry is not removed: a corner reached at
  // cost 9 and then at 7 is queued twice, the 7 comes out first and closes it, and the 9 is
  // skipped as closed.
  const auto reach = [&](size_t corner, size_t from, float cost) {
    if (visits[corner].closed || cost >= visits[corner].cost) return;
    visits[corner] = {cost, from, false};
    open.emplace(cost + Distance(corners_[corner].position, goal), corner);
  };

  for (size_t i = 0; i < corners_.size(); ++i) {
    const Vec2 position = corners_[i].position;
    if (!CrossesFence(start, position)) reach(i, fromStart, Distance(start, position));
  }
  while (!open.empty()) {
    const size_t current = open.top().second;
    open.pop();
    if (std::exchange(visits[current].closed, true)) continue;
    const Vec2 position = corners_[current].position;
    if (!CrossesFence(position, goal)) {
      std::vector<Vec2> path{goal};
      // Follows the links backwards, so a route over corners 2 and 5 is collected as goal, 5, 2,
      // start and then reversed.
      for (size_t i = current; i != fromStart; i = visits[i].from) {
        path.push_back(corners_[i].position);
      }
      path.push_back(start);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (const size_t next : corners_[current].seen) {
      reach(next, current, visits[current].cost + Distance(position, corners_[next].position));
    }
  }
  // All corners within reach are used up, so the goal lies in a separate piece of the area.
  return {};
}

}  // namespace engine
