// A window paints each frame only where it differs from the last, over the picture that it kept.
// In every room and after random input, that picture must be the frame painted whole.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/rasterize.h"
#include "playtest/player.h"
#include "shell/app/zub_manager.h"
#include "shell/zub.h"

namespace game {
namespace {

// Small, so that painting every frame whole is quick; the comparison is the same at any size.
constexpr const char* kScreen = "given window 320x180";
constexpr int kRooms = 31;
constexpr float kMonkeySeconds = 4;
constexpr int kCompareEvery = 4;  // frames

class KeptPictureTest : public testing::Test, public Tracked {
 protected:
  void Watch() {
    if (!Drawing::OnPainting().Empty()) return;
    kept_ = {};  // A new run: the first frame is taken whole.
    Drawing::OnPainting().Add(this, [this](const DrawList& list, const Damage& damage) {
      if (kept_.Empty()) {
        kept_ = Rasterize(list);
      } else {
        Rasterize(list, damage.Areas(), kept_);
      }
      if (++frames_ % kCompareEvery == 0) Compare(Rasterize(list));
    });
  }

  void Compare(const Image& whole) {
    ++compared_;
    for (int y = 0; y < whole.height && failures_.size() < 5; ++y) {
      for (int x = 0; x < whole.width; ++x) {
        if (whole.At(x, y) != kept_.At(x, y)) {
          failures_.push_back(
              fmt::format("{} frame {}: pixel {},{} differs", where_, frames_, x, y));
          kept_ = whole;  // Once is enough for each fault.
          return;
        }
      }
    }
  }

  play::Player player_{{}};
  std::string where_;
  Image kept_;
  int frames_ = 0;
  int compared_ = 0;
  std::vector<std::string> failures_;
};

TEST_F(KeptPictureTest, MatchesAWholePaintingInEveryRoom) {
  for (const char* step : {kScreen, "given level 1", "until page Menu"}) player_.Do(step);
  Watch();
  where_ = "the title";
  player_.Do("wait 3");
  player_.Do("click @Continue");
  player_.Do("until control");
  for (int room = 1; room <= kRooms; ++room) {
    where_ = fmt::format("room {}", room);
    Watch();
    Zub::GotoLevel({.level = std::to_string(room)});
    player_.Frames(3);
    player_.WaitFor([] { return !ZubManager::IsLoading(); }, 60);
    if (ZubManager::Current()->CurrentLevel() != std::to_string(room)) {
      failures_.push_back("cannot enter " + where_);
    }
    for (int second = 0; second < kMonkeySeconds; ++second) {
      player_.Do(fmt::format("monkey {} 1", room * 100 + second));
      Watch();
    }
    player_.Do("back-out");
  }
  EXPECT_GT(compared_, kRooms * kMonkeySeconds * 60 / kCompareEvery / 2);
  EXPECT_TRUE(failures_.empty()) << fmt::format("{}", fmt::join(failures_, "\n"));
}

}  // namespace
}  // namespace game
