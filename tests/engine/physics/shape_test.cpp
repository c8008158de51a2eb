/*
 * Checks the geometry of shapes with hand-made numbers, mostly against one cup-shaped polygon
 * whose hollow tells true concave handling from work on the convex hull. Overlaps, casts and
 * pushes all start from that cup, and the last test covers outlines that must be refused.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A cup that opens upward: its hollow spans x 1 to 3 and starts at y 1.
const Shape kCup(Scratch<Vec2>{{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});

// Takes the lower left corner and the size, not the centre.
Shape Box(float x, float y, float width, float height) {
  return Shape(Corners({{x, y}, {x + width, y + height}}));
}

TEST(Shape, AConcaveOutlineIsNotItsHull) {
  EXPECT_FALSE(kCup.Contains({2, 2}));
  EXPECT_TRUE(kCup.Contains({2, 1})) << "on an edge";
  // The hollow's walls are 1 away from (2, 2), so radius 0.9 misses and 1.1 touches. The small
  // circle within the wall and the box around the whole cup cross no edge, so edge tests alone
  // would miss them. An empty shape overlaps nothing.
  const std::pair<Shape, bool> cases[] = {{Shape({2, 2}, 0.9f), false},
                                          {Shape({2, 2}, 1.1f), true},
                                          {Shape({0.5f, 2}, 0.1f), true},
                                          {Box(1.5f, 1.5f, 1, 5), false},
                                          {Box(-1, 2, 6, 0.5f), true},
                                          {Box(-9, -9, 20, 20), true},
                                          {Shape(), false}};
  for (const auto& [shape, overlaps] : cases) {
    EXPECT_EQ(kCup.Overlaps(shape), overlaps);
    // Asked both ways round, because the answer may not depend on the order.
    EXPECT_EQ(shape.Overlaps(kCup), overlaps);
  }
}

TEST(Shape, ACastMeetsTheNearestEdge) {
  // The result is the fraction of the way covered: from 2 to 6 the wall at 3 comes after 1 of 4
  // units. A miss would turn into -1 and fail the comparison.
  EXPECT_FLOAT_EQ(kCup.Cast({2, 2}, {6, 2}).value_or(-1), 0.25f);
  EXPECT_FLOAT_EQ(kCup.Cast({6, 2}, {-2, 2}).value_or(-1), 0.25f);
  EXPECT_FLOAT_EQ(Shape({3, 0}, 1).Cast({0, 0}, {4, 0}).value_or(-1), 0.5f);
  // A cast that starts inside hits at 0, even when it has no length.
  EXPECT_EQ(kCup.Cast({0.5f, 2}, {0.5f, 2}), 0.0f);
  EXPECT_FALSE(kCup.Cast({2, 5}, {2, 1.5f}));
}

TEST(Shape, PushesTakeTheShortestWayOut) {
  // Worked by hand: in the hollow's corner the centre must reach (1.5, 1.5), hence 0.3 and 0.2
  // from (1.2, 1.3). PushInto keeps the whole circle within the solid part, so radius 0.25 under
  // the surface at 1 means a centre at 0.75.
  const std::pair<Vec2, Vec2> pushes[] = {
      {Shape({2, 2}, 0.5f).PushOutOf(kCup), {0, 0}},
      {Shape({1.2f, 1.3f}, 0.5f).PushOutOf(kCup), {0.3f, 0.2f}},  // Into the hollow's corner.
      {Shape({2, 0.2f}, 0.5f).PushOutOf(kCup), {0, -0.7f}},       // The centre has crossed over.
      {Box(3.8f, 1, 1, 1).PushOutOf(kCup), {0.2f, 0}},
      {Shape({2, 1.5f}, 0.25f).PushInto(kCup), {0, -0.75f}},
      {Shape({0.5f, 2}, 0.25f).PushInto(kCup), {0, 0}}};
  for (const auto& [push, expected] : pushes) {
    EXPECT_NEAR(push.x, expected.x, 1e-3f);
    EXPECT_NEAR(push.y, expected.y, 1e-3f);
  }
}

TEST(Polygon, BrokenOutlinesAreNamed) {
  const std::pair<Polygon, const char*> cases[] = {
      {{{0, 0}, {1, 1}}, "多边形至少需要三个点"},
      {{{0, 0}, {1, 1}, {2, 2}}, "多边形没有面积"},
      {{{0, 0}, {2, 2}, {3, 0}, {0, 1}}, "多边形自相交"},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}, "多边形有重复的点"},
      {{{0, 0}, {1, 0}, {NAN, 1}}, "多边形有一个点超出范围"},
      {kCup.Outline(), nullptr}};
  // A sound outline gives a null pointer, which EXPECT_STREQ accepts as equal to another null.
  for (const auto& [outline, fault] : cases) EXPECT_STREQ(PolygonFault(outline), fault);
}

}  // namespace
}  // namespace engine
