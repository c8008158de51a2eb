/*
 * Checks that a tween player touches just the tweens of its group, and that a timer turns seconds
 * into four digits. The tweens run on simulated time, while the timers are updated by direct
 * calls.
 */
#include "engine/render/sprite.h"
#include "input_ui/tweens/game_tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "input_ui/tweens/sprite_timers.h"
#include "support/scripting_test.h"

namespace game {
namespace {

using GameTweensTest = ScriptingTest;

TEST_F(GameTweensTest, APlayerKeepsToItsGroup) {
  Load(R"(
- name: Box
  Sprite: {}
  PlayUITweens: { tweenGroup: 2 }
  BezierTweenPosition: { group: 2, enabled: false, end: End, middle1: Up, middle2: Up }
  ZubTweenAlpha: { group: 1, enabled: false, from: 1, to: 0.5 }
- { name: End, at: [10, 0] }
- { name: Up, at: [0, 5] }
)");
  const Ref<Object> box = At("Box");
  const Ref<PlayUITweens> player = box->Get<PlayUITweens>();
  player->PlayForward();
  Wait(0.5f);
  // Halfway, x is half of 10, and each middle point adds 3/8 of its 5 to y, which gives 3.75. The
  // alpha tween is in group 1 and must not have run.
  EXPECT_LT(Distance(box->LocalPosition(), {5, 3.75f, 0}), 0.001f);
  EXPECT_EQ(box->Get<Sprite>()->color.a, 1);

  // Group 0 reaches the tween of group 1 as well.
  player->tweenGroup = 0;
  player->SetupToEnd();
  EXPECT_EQ(box->Get<Sprite>()->color.a, 0.5f);
  // This tween is over before Begin returns: it comes back disabled with its end value applied.
  EXPECT_FALSE(ZubTweenAlpha::Begin(box, 0, 1, 0)->Enabled());
  EXPECT_EQ(box->Get<Sprite>()->color.a, 0);
}

TEST_F(GameTweensTest, ATimerShowsFourDigitsAndSurvivesTooFewPictures) {
  struct Digits : BaseSpriteTimer {
    // Positions count from 1, hence the subtraction.
    void ChangeValue(int index, int value) override { shown[index - 1] = '0' + value; }
    std::string shown = "????";
  } digits;
  // 605 seconds are 10 minutes and 5 seconds. Negative time shows as zero, and 100 minutes, too
  // many for two digits, as 1000.
  const std::pair<int, const char*> cases[] = {
      {605, "1005"}, {59, "0059"}, {-3, "0000"}, {6000, "1000"}};
  for (const auto& [seconds, text] : cases) {
    digits.UpdateTime(seconds);
    EXPECT_EQ(digits.shown, text);
  }

  Load("- { name: Clock, Sprite: {}, SpriteTimer: { second2: self, numbers: [Figure/eye] } }");
  At("Clock")->Get<SpriteTimer>()->UpdateTime(0);
  // There is a picture for 0 but none for 7, so the old one stays and one error is logged.
  At("Clock")->Get<SpriteTimer>()->UpdateTime(7);
  EXPECT_EQ(At("Clock")->Get<Sprite>()->picture.Name(), "Figure/eye");
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace

}  // namespace game
