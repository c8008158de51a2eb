/*
 * Checks that FindInk's boxes, given in the picture's unit square, hold all inked pixels while
 * staying few and leaving large clear stretches out.
 */
#include "engine/render/ink.h"

#include <gtest/gtest.h>

#include "engine/render/image.h"

namespace engine {
namespace {

// Faint on purpose: an alpha of 40 out of 255 must already count as ink.
constexpr Pixel kInk{0, 0, 0, 40};

// The image's pixel x, y (rows from the top), in the picture's 0 to 1 square with y up.
Vec2 Centre(const Image& image, int x, int y) {
  // The half pixel keeps the point off the pixel's edges. In a 200 x 40 image, pixel (3, 5) gives
  // (0.0175, 0.8625).
  return {(static_cast<float>(x) + 0.5f) / static_cast<float>(image.width),
          1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height)};
}

bool Holds(const std::vector<Rect>& ink, Vec2 point) {
  for (const Rect& box : ink) {
    if (box.Contains(point)) return true;
  }
  return false;
}

TEST(InkTest, BoxesHoldEveryInkedPixelAndLeaveClearStretchesOut) {
  EXPECT_TRUE(FindInk(Image(50, 30)).empty());
  EXPECT_EQ(FindInk(Image(50, 30, {9, 9, 9, 255})), (std::vector<Rect>{{{0, 0}, {1, 1}}}));

  Image two(200, 40);
  // One box around both pixels would also hold the middle, which is checked below.
  two.At(3, 5) = two.At(190, 36) = kInk;
  const std::vector<Rect> ink = FindInk(two);
  EXPECT_EQ(ink.size(), 2u);
  EXPECT_TRUE(Holds(ink, Centre(two, 3, 5)));
  EXPECT_TRUE(Holds(ink, Centre(two, 190, 36)));
  EXPECT_FALSE(Holds(ink, Centre(two, 100, 20)));
}

TEST(InkTest, ScatteredInkGivesFewCoarserBoxes) {
  Image scattered(640, 480);
  std::vector<Vec2> inked;
  for (int y = 7; y < 480; y += 37) {
    // The start shifts from row to row, so the roughly 200 pixels form no plain columns and far
    // outnumber the 24 boxes allowed.
    for (int x = (y * 13) % 41; x < 640; x += 41) {
      scattered.At(x, y) = kInk;
      inked.push_back(Centre(scattered, x, y));
    }
  }
  const std::vector<Rect> ink = FindInk(scattered);
  EXPECT_LE(ink.size(), 24u);
  for (const Vec2 point : inked) EXPECT_TRUE(Holds(ink, point)) << point.x << "," << point.y;
}

}  // namespace
}  // namespace engine
