/*
 * Plays frames to BackdropKeeping, giving it the quad that covers the window and the areas about
 * to be painted. Next returns the area of the backdrop to make a kept picture of, or nothing when
 * none is to be made, and Shows tells whether that picture can serve an area. State carries over
 * from call to call, so the order and number of Next calls decide the results: a new backdrop has
 * to come twice unchanged before an area is returned.
 */
#include "engine/render/backdrop_keeping.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Rect kWindow{{0, 0}, {1000, 500}};
constexpr float kSpare = BackdropKeeping::kSpare;

class BackdropKeepingTest : public testing::Test {
 protected:
  // The quad reaches from (-50, -50) to (1050, 550), past the 1000 x 500 window on all sides. It
  // points at the fixture's texture and copies the revision of the moment.
  DrawList::Quad Backdrop() {
    return {
        &texture_, texture_.Revision(), Affine::From({-50, -50}, 0, {1100, 600}), {{0, 0}, {1, 1}},
        kWindow,   Color::White()};
  }
  std::optional<Rect> Next(const DrawList::Quad* cover, std::vector<Rect> areas) {
    return keeping_.Next(cover, areas, kWindow);
  }

  Texture texture_{Image(4, 4, {10, 20, 30, 255})};
  BackdropKeeping keeping_;
};

TEST_F(BackdropKeepingTest, AStillBackdropIsKeptOnceAndRemadeOnlyForChangesOutsideIt) {
  const DrawList::Quad backdrop = Backdrop();
  const Rect moving{{100, 100}, {200, 200}};
  EXPECT_EQ(Next(&backdrop, {moving}), std::nullopt) << "not yet held still";
  const Rect spared{moving.min - Vec2{kSpare, kSpare}, moving.max + Vec2{kSpare, kSpare}};
  EXPECT_EQ(Next(&backdrop, {moving}), spared);
  EXPECT_TRUE(keeping_.Shows(backdrop, moving));
  // Both areas lie within the spared rectangle, so the picture already kept serves them.
  EXPECT_EQ(Next(&backdrop, {moving, {{40, 40}, {250, 250}}}), std::nullopt);

  // Beyond it, the new one holds the old one's area too, within the window.
  EXPECT_EQ(Next(&backdrop, {{{300, 100}, {400, 480}}}), (Rect{{0, 0}, {400 + kSpare, 500}}));
  // The new picture takes the old one's place, so without the old area this would fail and the
  // next change there would need another remake.
  EXPECT_TRUE(keeping_.Shows(backdrop, moving));
  EXPECT_FALSE(keeping_.Shows(backdrop, {{900, 10}, {910, 20}}));
}

TEST_F(BackdropKeepingTest, AChangedBackdropIsNeverShownFromTheOldPicture) {
  const Rect moving{{100, 100}, {200, 200}};
  struct Change {
    const char* what;
    void (*change)(DrawList::Quad&);
  };
  // Each change touches a single field of the quad, so a comparison that leaves that field out
  // fails under its name.
  for (const Change& change : std::initializer_list<Change>{
           {"moved a quarter pixel", [](DrawList::Quad& q) { q.shape.origin.x += 0.25f; }},
           {"its pixels edited", [](DrawList::Quad& q) { ++q.revision; }},
           {"tinted", [](DrawList::Quad& q) { q.paint.color.g = 0.9f; }},
           {"another part shown", [](DrawList::Quad& q) { q.part.max.x = 0.9f; }}}) {
    SCOPED_TRACE(change.what);
    // Starts without a kept picture, so the case before cannot lend its state to this one.
    keeping_ = {};
    const DrawList::Quad backdrop = Backdrop();
    // The first call only makes the backdrop known; the second finds it unchanged and returns the
    // area.
    Next(&backdrop, {moving});
    ASSERT_TRUE(Next(&backdrop, {moving}));
    DrawList::Quad changed = backdrop;
    change.change(changed);
    // The changed quad counts as a new backdrop: the old picture goes at once, and the wait for a
    // second, equal frame begins again.
    EXPECT_EQ(Next(&changed, {moving}), std::nullopt);
    EXPECT_FALSE(keeping_.Kept());
    EXPECT_FALSE(keeping_.Shows(changed, moving));
    EXPECT_TRUE(Next(&changed, {moving})) << "kept again once it holds still";
  }
}

TEST_F(BackdropKeepingTest, NoneIsMadeForAWholeFrameOrAPlainColour) {
  const DrawList::Quad backdrop = Backdrop();
  // A whole frame gains nothing from a new kept picture, yet these calls still count as holding
  // still: the first small area afterwards gets its picture without another wait.
  EXPECT_EQ(Next(&backdrop, {kWindow}), std::nullopt);
  EXPECT_EQ(Next(&backdrop, {kWindow}), std::nullopt);
  EXPECT_FALSE(keeping_.Kept());
  // One already made stays through a whole frame, though it is not used for it.
  ASSERT_TRUE(Next(&backdrop, {{{10, 10}, {20, 20}}}));
  EXPECT_EQ(Next(&backdrop, {kWindow}), std::nullopt);
  EXPECT_TRUE(keeping_.Kept());
  EXPECT_FALSE(keeping_.Shows(backdrop, kWindow));

  DrawList::Quad plain = backdrop;
  plain.texture = nullptr;
  Next(&plain, {{{10, 10}, {20, 20}}});
  EXPECT_EQ(Next(&plain, {{{10, 10}, {20, 20}}}), std::nullopt);
  EXPECT_FALSE(keeping_.Kept());
  // A picture is kept again first, so that the frame with no covering quad has one to drop.
  Next(&backdrop, {{{10, 10}, {20, 20}}});
  ASSERT_TRUE(Next(&backdrop, {{{10, 10}, {20, 20}}}));
  EXPECT_EQ(Next(nullptr, {{{10, 10}, {20, 20}}}), std::nullopt);
  EXPECT_FALSE(keeping_.Kept());
}

}  // namespace
}  // namespace engine
