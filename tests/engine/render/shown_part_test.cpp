#include "engine/render/shown_part.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A backdrop of 2560 x 1440 pixels, centred on a screen of 1920 x 1080 with room to spare.
constexpr int kColumns = 2560, kRows = 1440;
const Affine kCentred = Affine::From({-320, -180}, 0, {2560, 1440});
constexpr Rect kNoClip{{-1e5, -1e5}, {1e5, 1e5}};
constexpr Rect kUnit{{0, 0}, {1, 1}};

DrawList::Quad Backdrop(Affine shape, Rect part = kUnit, Rect clip = kNoClip) {
  return {nullptr, 0, shape, part, clip, {}};
}

// The window shows the screen, y down, at `scale`.
Affine ToWindow(float scale) { return Affine::From({0, 1080 * scale}, 0, {scale, -scale}); }

struct Case {
  const char* what;
  DrawList::Quad quad;
  float scale;
  Rect expected;
};

void ExpectNear(const Rect& found, const Rect& expected) {
  EXPECT_NEAR(found.min.x, expected.min.x, 1e-4);
  EXPECT_NEAR(found.min.y, expected.min.y, 1e-4);
  EXPECT_NEAR(found.max.x, expected.max.x, 1e-4);
  EXPECT_NEAR(found.max.y, expected.max.y, 1e-4);
}

// Only what the window shows goes to the card, and drawing from it puts every pixel of the window
// where the whole picture would have.
TEST(ShownPartTest, TheCardHoldsWhatTheWindowShowsAndDrawsItInPlace) {
  const Case cases[] = {
      {"centred", Backdrop(kCentred), 1, {{0.125f, 0.125f}, {0.875f, 0.875f}}},
      {"in a window of half the size",
       Backdrop(kCentred),
       0.5f,
       {{0.125f, 0.125f}, {0.875f, 0.875f}}},
      {"mirrored and moved right",
       Backdrop(Affine::From({2400, -180}, 0, {-2560, 1440})),
       1,
       {{0.1875f, 0.125f}, {0.9375f, 0.875f}}},
      {"moved up",
       Backdrop(Affine::From({-320, -80}, 0, {2560, 1440})),
       1,
       {{0.125f, 0.0556f}, {0.875f, 0.8056f}}},
      {"a quarter of a sheet",
       Backdrop(kCentred, {{0.5f, 0.5f}, {1, 1}}),
       1,
       {{0.5625f, 0.5625f}, {0.9375f, 0.9375f}}},
      {"clipped to the left half",
       Backdrop(kCentred, kUnit, {{0, 0}, {960, 1080}}),
       1,
       {{0.125f, 0.125f}, {0.5f, 0.875f}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const Affine toWindow = ToWindow(test.scale);
    const Rect window{{}, Vec2{1920, 1080} * test.scale};
    const Rect part = PartInWindow(test.quad, toWindow, window);
    ExpectNear(part, test.expected);

    const PixelBox box = PixelsHolding(part, kColumns, kRows);
    const Rect held = PartOf(box, kColumns, kRows, true),
               uploaded = PartOf(box, kColumns, kRows, false);
    EXPECT_LE(held.min.x, part.min.x + 1e-4f);
    EXPECT_LE(held.min.y, part.min.y + 1e-4f);
    EXPECT_GE(held.max.x, part.max.x - 1e-4f);
    EXPECT_GE(held.max.y, part.max.y - 1e-4f);
    EXPECT_LE(box.Width(), (part.Size().x * kColumns) + 4);
    EXPECT_LE(box.Height(), (part.Size().y * kRows) + 4);

    // The share drawn covers all that the whole quad would show.
    const Affine placed = toWindow * test.quad.shape;
    const Rect seen =
        placed.Bounds(kUnit).Intersection(window).Intersection(toWindow.Bounds(test.quad.clip));
    const Rect drawn = placed.Bounds(ShareWithin(test.quad, uploaded));
    EXPECT_LE(drawn.min.x, seen.min.x + 1e-3f);
    EXPECT_LE(drawn.min.y, seen.min.y + 1e-3f);
    EXPECT_GE(drawn.max.x, seen.max.x - 1e-3f);
    EXPECT_GE(drawn.max.y, seen.max.y - 1e-3f);

    // A point of the window shows the same pixel from the part as from the whole picture.
    const Vec2 point = seen.min + seen.Size() * Vec2{0.3f, 0.7f};
    const Vec2 unit = placed.Inverse().Point(point);
    const Vec2 whole = test.quad.part.min + test.quad.part.Size() * unit;
    const Vec2 inPart{(whole.x - uploaded.min.x) / uploaded.Size().x,
                      (whole.y - uploaded.min.y) / uploaded.Size().y};
    EXPECT_NEAR(box.left + inPart.x * box.Width(), whole.x * kColumns, 0.01);
    EXPECT_NEAR(box.top + (1 - inPart.y) * box.Height(), (1 - whole.y) * kRows, 0.01);
  }
}

TEST(ShownPartTest, NothingOutOfTheWindowAndAllOfATurnedPicture) {
  const Rect window{{}, {1920, 1080}};
  EXPECT_TRUE(PartInWindow(Backdrop(Affine::From({3000, 0}, 0, {2560, 1440})), ToWindow(1), window)
                  .Empty());
  const Rect sheet{{0, 0.5f}, {0.5f, 1}};
  ExpectNear(PartInWindow(Backdrop(Affine::From({960, 540}, 10, {2560, 1440}), sheet), ToWindow(1),
                          window),
             sheet);
  EXPECT_TRUE(ShareWithin(Backdrop(kCentred, sheet), {{0.6f, 0}, {1, 0.4f}}).Empty());
}

}  // namespace
}  // namespace engine
