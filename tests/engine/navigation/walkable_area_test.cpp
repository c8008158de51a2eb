/*
 * Compares the path finder with an independent brute-force search on random maps, then pins down
 * edges, margins and odd starts with exact numbers. Each random block exists twice: as an outline
 * given to WalkableArea and as a Block with its own intersection test. BruteForceLength relies on
 * the fact that a shortest path among polygons bends only at their corners.
 */
#include "engine/navigation/walkable_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

// Finite on purpose: when both searches find no way the difference is 0, whereas two infinities
// would give NaN and fail the comparison.
constexpr float kNoWay = 1e9f;
const Rect kFloor{{-8, -5}, {8, 5}};

float LengthOf(const std::vector<Vec2>& path) {
  // An empty path means unreachable, while a path of one point has length 0.
  float length = path.empty() ? kNoWay : 0;
  for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  return length;
}

// A turned box with its own intersection test, which shares no code with the area under test.
struct Block {
  // The axis must have length 1, or the half sizes would be scaled by it.
  Vec2 centre, half, axis;

  Vec2 Across() const { return {-axis.y, axis.x}; }
  Polygon Outline() const {
    const Vec2 u = axis * half.x;
    const Vec2 v = Across() * half.y;
    return {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
  }
  // Clips the segment against the box's two pairs of parallel sides and keeps the part, from 0 to
  // 1, that lies between both. With half width 1, going from -3 to 3 across the centre gives 1/3
  // to 2/3. Slack shrinks the box on each side so that walking along an edge is not blocked.
  bool Blocks(Vec2 from, Vec2 to, float slack) const {
    float enter = 0;
    float leave = 1;
    for (const auto& [along, reach] : {std::pair{axis, half.x}, std::pair{Across(), half.y}}) {
      const float start = Dot(from - centre, along);
      const float speed = Dot(to - from, along);
      // When the segment runs parallel to a side, speed is 0 and the quotients become infinite:
      // opposite signs between the sides, which limits nothing, and equal signs outside, which
      // leaves no overlap. This also lets a segment of no length serve as a point test.
      const float first = (slack - reach - start) / speed;
      const float second = (reach - slack - start) / speed;
      enter = std::max(enter, std::min(first, second));
      leave = std::min(leave, std::max(first, second));
    }
    return enter < leave;
  }
};

bool IsFree(const std::vector<Block>& blocks, Vec2 from, Vec2 to, float slack) {
  return std::none_of(blocks.begin(), blocks.end(),
                      [&](const Block& block) { return block.Blocks(from, to, slack); });
}

// Tries every chain of block corners.
float BruteForceLength(const std::vector<Block>& blocks, Vec2 start, Vec2 goal) {
  // Index 0 is the start and index 1 the goal, which the return value relies on. Corners off the
  // floor are left out because a path may not bend there.
  std::vector<Vec2> points{start, goal};
  for (const Block& block : blocks) {
    for (const Vec2 corner : block.Outline()) {
      if (kFloor.Contains(corner)) points.push_back(corner);
    }
  }
  std::vector<float> best(points.size(), kNoWay);
  best[0] = 0;
  // Repeats full passes over all pairs until one changes nothing. The exchange clears the flag
  // before each pass.
  for (bool improved = true; std::exchange(improved, false);) {
    for (size_t a = 0; a < points.size(); ++a) {
      for (size_t b = 0; b < points.size(); ++b) {
        const float length = best[a] + Distance(points[a], points[b]);
        // The cheap length test comes first and spares most block tests. It also stops unreached
        // points from passing anything on, since kNoWay plus a distance is never below kNoWay.
        if (length >= best[b] || !IsFree(blocks, points[a], points[b], 1e-3f)) continue;
        best[b] = length;
        improved = true;
      }
    }
  }
  return best[1];
}

TEST(WalkableArea, PathsAreAsShortAsABruteForceSearchFinds) {
  // The fixed seed makes a failing map number repeatable.
  std::mt19937 random(31);
  const auto between = [&random](float low, float high) {
    return low + (high - low) * static_cast<float>(random() % 100000) / 100000;
  };
  const auto anywhere = [&] { return Vec2{between(-8, 8), between(-5, 5)}; };
  int bent = 0;
  int cutOff = 0;
  for (int map = 0; map < 40; ++map) {
    std::vector<Block> blocks;
    std::vector<WalkableArea::Obstacle> obstacles;
    // From 4 blocks on the first map up to 23 on the last, so later maps are crowded enough to
    // close ways off.
    for (int i = 0; i < 4 + map / 2; ++i) {
      const float angle = between(0, 3);
      blocks.push_back({anywhere(),
                        {between(0.3f, 2.5f), between(0.1f, 0.7f)},
                        {std::cos(angle), std::sin(angle)}});
      obstacles.push_back({blocks.back().Outline()});
    }
    const WalkableArea area({Corners(kFloor)}, obstacles);
    for (int request = 0; request < 10; ++request) {
      const Vec2 start = anywhere();
      const Vec2 goal = anywhere();
      // Skips starts inside a block. Goals inside one stay in, and are one source of empty paths.
      if (!IsFree(blocks, start, start, 0)) continue;
      const std::vector<Vec2> path = area.FindPath(start, goal);
      ASSERT_NEAR(LengthOf(path), BruteForceLength(blocks, start, goal), 0.02f) << "map " << map;
      for (size_t i = 1; i < path.size(); ++i) {
        // The slack is wider than in the brute-force search, leaving room for rounding in the
        // returned corners.
        ASSERT_TRUE(IsFree(blocks, path[i - 1], path[i], 3e-3f)) << "map " << map;
      }
      bent += path.size() > 2;
      cutOff += path.empty();
    }
  }
  // Guards the test itself: if the random maps became too easy, the comparisons above would prove
  // little.
  EXPECT_GT(bent, 100);
  EXPECT_GT(cutOff, 20);
}

TEST(WalkableArea, MarginsInflatedAndInvertedObstaclesMoveTheEdges) {
  const WalkableArea area(
      {Corners(kFloor)},
      {{Corners({{-1, -1}, {1, 1}}), 0.5f}, {Corners({{-6, -9}, {14, 9}}), 1, true}}, 0.25f);
  // Nearest edges by hand: 1 + 0.5 + 0.25 = 1.75 for the box; -6 + 1 + 0.25 = -4.75 for the
  // inverted one, whose offset eats into its inside; 5 - 0.25 = 4.75 for the floor.
  const std::pair<Vec2, Vec2> edges[] = {
      {{0.9f, 0}, {1.75f, 0}}, {{-7, 1}, {-4.75f, 1}}, {{3, 9}, {3, 4.75f}}};
  for (const auto& [outside, edge] : edges) {
    EXPECT_FALSE(area.Contains(outside));
    EXPECT_LT(Distance(area.ClosestEdgePoint(outside), edge), 1e-4f);
    // The edge itself counts as walkable, which paths along obstacles depend on.
    EXPECT_TRUE(area.Contains(edge));
  }
  EXPECT_TRUE(area.HasLineOfSight({-3, 1.75f}, {3, 1.75f})) << "along an edge";
  EXPECT_FALSE(area.HasLineOfSight({-1.75f, -1.75f}, {1.75f, 1.75f})) << "corner to corner";
  EXPECT_FALSE(area.HasLineOfSight({0, 0}, {0.5f, 0})) << "within an obstacle";
}

TEST(WalkableArea, AStrayStartStepsBackInAndAnEmptyAreaHasNoPaths) {
  const std::vector<Vec2> path = WalkableArea({Corners(kFloor)}, {}).FindPath({9, 0}, {0, 3});
  // The stray start stays the first point, followed by the nearest point on the floor and then the
  // goal.
  EXPECT_EQ(path, (std::vector<Vec2>{{9, 0}, {8, 0}, {0, 3}}));
  // A margin of 20 is more than half of either floor side, so nothing walkable remains.
  EXPECT_TRUE(WalkableArea({Corners(kFloor)}, {}, 20).FindPath({0, 0}, {1, 0}).empty());
}

}  // namespace
}  // namespace engine
