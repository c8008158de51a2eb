/*
 * Draws frames of small squares and checks which areas Damage wants painted again. The fixture's
 * Track refills the one draw list and hands it to damage_, which compares it with the frame it was
 * given before, so each call is a frame and its result depends on the previous call. Tests look
 * from both sides: changed spots must be covered, and distant unchanged ones must not be.
 */
#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{1000, 500};
constexpr Color kRed{1, 0, 0, 1};

// Squares of 10 pixels, named by the place of their lower left corner.
struct Square {
  Vec2 at;
  Color color = Color::White();
  const Picture* picture = nullptr;
};

class DamageTest : public testing::Test {
 protected:
  // The result refers to damage_ itself, so it describes this frame only until the next Track.
  const Damage& Track(const std::vector<Square>& squares, Color background = Color::Black()) {
    list_.Begin(kScreen);
    list_.background = background;
    for (const Square& square : squares) {
      const Rect box{square.at, square.at + Vec2{10, 10}};
      if (square.picture) {
        list_.Stretch(*square.picture, {}, box, square.color);
      } else {
        list_.Fill({}, box, square.color);
      }
    }
    damage_.Track(list_);
    return damage_;
  }
  // Adds up the areas one by one; where two overlap, the shared pixels count twice.
  float Painted() const {
    float pixels = 0;
    for (const Rect& area : damage_.Areas()) pixels += area.Size().x * area.Size().y;
    return pixels;
  }
  bool Covers(Vec2 point) const {
    for (const Rect& area : damage_.Areas()) {
      if (area.Contains(point)) return true;
    }
    return false;
  }

  DrawList list_;
  Damage damage_;
};

TEST_F(DamageTest, TheFirstFrameAndAChangedScreenOrBackgroundAreWhole) {
  EXPECT_TRUE(Track({{{10, 10}}}).Whole());
  EXPECT_TRUE(Track({{{10, 10}}}).None());
  EXPECT_TRUE(Track({{{10, 10}}}, Color::White()).Whole());
  EXPECT_TRUE(Track({{{10, 10}}}, Color::White()).None());
  // Without the remembered frame there is nothing to compare with, so even an identical list is
  // painted whole.
  damage_.Forget();
  EXPECT_TRUE(Track({{{10, 10}}}, Color::White()).Whole());
}

TEST_F(DamageTest, OnlyWhatChangedIsPaintedAgain) {
  const std::vector<Square> still = {{{100, 100}}, {{500, 300}}, {{900, 50}}};
  Track(still);
  struct Case {
    const char* what;
    std::vector<Square> next;
    // Centres of the places that must be repainted, old and new: a square that moves from x 500 to
    // 520 needs both 505 and 525.
    std::vector<Vec2> changed;
  };
  for (const Case& change : std::vector<Case>{
           {"moved", {{{100, 100}}, {{520, 300}}, {{900, 50}}}, {{505, 305}, {525, 305}}},
           {"recoloured", {{{100, 100}}, {{500, 300}, kRed}, {{900, 50}}}, {{505, 305}}},
           {"added first", {{{700, 400}}, {{100, 100}}, {{500, 300}}, {{900, 50}}}, {{705, 405}}},
           {"removed", {{{100, 100}}, {{900, 50}}}, {{505, 305}}},
           {"two far apart",
            {{{100, 100}, kRed}, {{500, 300}}, {{900, 60}}},
            {{105, 105}, {905, 55}, {905, 65}}},
       }) {
    // Sets the starting frame again, since the case before left its own list as the one to compare
    // with.
    Track(still);
    Track(change.next);
    for (const Vec2 point : change.changed) EXPECT_TRUE(Covers(point)) << change.what;
    // A square has 100 pixels and the screen 500,000, so the limit leaves room for margins but not
    // for a whole repaint.
    EXPECT_LT(Painted(), 2000) << change.what;
  }
}

TEST_F(DamageTest, ADriftWithinTheSameQuarterPixelChangesNothing) {
  Track({{{100, 100}}, {{800, 400}}});
  // To the nearest quarter, 100.1 and 99.9 are both 100, while 100.2 below becomes 100.25 and
  // counts as a move.
  EXPECT_TRUE(Track({{{100.1f, 99.9f}}, {{800, 400}}}).None());
  Track({{{100.2f, 100}}, {{800, 400}}});
  EXPECT_TRUE(Covers({105, 105}));
  EXPECT_FALSE(Covers({805, 405}));
}

TEST_F(DamageTest, OverlappingSquaresThatSwapChangeWhereTheyOverlap) {
  // The squares share 105 to 110 on both axes. Neither moves, but the later one lies on top, so
  // the point (108, 108) turns from white to red.
  Track({{{100, 100}, kRed}, {{105, 105}}, {{800, 400}}});
  Track({{{105, 105}}, {{100, 100}, kRed}, {{800, 400}}});
  EXPECT_TRUE(Covers({108, 108}));
  EXPECT_FALSE(Covers({805, 405}));
}

TEST_F(DamageTest, EditedPixelsChangeWhereTheyAreDrawn) {
  Picture picture = Picture::FromImage(Image(2, 2, {255, 255, 255, 255}));
  Track({{{100, 100}, Color::White(), &picture}, {{800, 400}}});
  // Place, tint and picture object stay the same, so the change can be noticed only through the
  // picture's pixels having been edited.
  picture.EditPixels().At(0, 0) = {0, 0, 0, 255};
  Track({{{100, 100}, Color::White(), &picture}, {{800, 400}}});
  EXPECT_TRUE(Covers({105, 105}));
  EXPECT_FALSE(Covers({805, 405}));
}

TEST_F(DamageTest, AMovedSparsePictureChangesOnlyNearItsInk) {
  Image ends(400, 20);  // Ink at the two ends only.
  for (int y = 0; y < 20; ++y) ends.At(2, y) = ends.At(397, y) = {0, 0, 0, 255};
  const Picture sparse = Picture::FromImage(std::move(ends));
  const auto track = [this, &sparse](float x) {
    list_.Begin(kScreen);
    list_.Stretch(sparse, {}, {{x, 200}, {x + 400, 220}});
    damage_.Track(list_);
  };
  // The picture is drawn one pixel to one, so its ink lies 2.5 and 397.5 from its left edge.
  // Moving from 100 to 110 touches 102.5 and 497.5, then 112.5 and 507.5; 300 lies in the clear
  // middle.
  track(100);
  track(110);
  for (const float x : {102.5f, 112.5f, 497.5f, 507.5f}) EXPECT_TRUE(Covers({x, 210})) << x;
  EXPECT_FALSE(Covers({300, 210}));
}

TEST_F(DamageTest, ScatteredChangesMergeIntoFewAreas) {
  std::vector<Square> grid;
  for (float row = 0; row < 4; ++row)
    for (float column = 0; column < 10; ++column) grid.push_back({{column * 100.f, row * 120.f}});
  Track(grid);
  // All 40 squares change at once. Merging may take in unchanged ground between them but may not
  // lose a square.
  for (Square& square : grid) square.color = kRed;
  Track(grid);
  EXPECT_LE(damage_.Areas().size(), Damage::kMostAreas);
  for (const Square& square : grid) EXPECT_TRUE(Covers(square.at + Vec2{5, 5}));
}

}  // namespace
}  // namespace engine
