/*
 * Plays tweens and a spring on an object named Box and compares where it is with values worked out
 * for the time waited. LoadMover sets up a tween that starts disabled and reports its end to a
 * Recorder. The tests start it, let the scene run with Wait or Step, and then read X and Notes.
 */
#include "engine/animation/tween_player.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "support/animation_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TweenTest : public AnimationTest {
 protected:
  // Moves from x 0 to x 10 in a second.
  Ref<Tween> LoadMover(const std::string& fields = "") {
    Load(fmt::format(R"(
- {{ name: Log, Recorder: {{}} }}
- name: Box
  TweenPosition: {{ to: [10, 0], enabled: false, onFinished: Log.Note(done), {} }}
)",
                     fields));
    return At("Box")->Get<Tween>();
  }
  static float X() { return At("Box")->LocalPosition().x; }
};

TEST_F(TweenTest, StylesDelaysAndCurvesShapeTheWay) {
  const struct {
    const char* fields;
    float seconds, x;
  } cases[] = {
      {"delay: 0.5", 0.75f, 2.5f},
      {"style: Loop", 2.25f, 2.5f},
      {"style: PingPong", 1.25f, 7.5f},
      {"style: PingPong", 2.25f, 2.5f},
      {"curve: in", 0.5f, 2.5f},
      {"curve: [[0, 0], [0.5, 2], [1, 1]]", 0.75f, 15},
      {"curve: [[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 1.5625f},
      {"curve: shake", 2, 0},
  };
  // PingPong after 1.25 seconds is a quarter of the way back, at 7.5. The curve "in" squares the
  // time, so 0.5 gives 0.25. Between the points (0.5, 2) and (1, 1) the value at 0.75 is 1.5,
  // which puts x at 15, beyond the target. With flat ends 3t² - 2t³ gives 0.15625 at 0.25.
  for (const auto& c : cases) {
    LoadMover(c.fields)->PlayForward();
    Wait(c.seconds);
    EXPECT_NEAR(X(), c.x, 0.01f) << c.fields;
  }
}

TEST_F(TweenTest, FinishesOnceAndOnlyByArriving) {
  const Ref<Tween> tween = LoadMover();
  tween->PlayForward();
  Wait(0.5f);
  tween->SetEnabled(false);
  tween->Replay(false);
  EXPECT_EQ(X(), 10) << "the start of the way back";
  Wait(0.5f);
  At("Box")->SetActive(false);
  Wait(2);
  // Neither disabling the tween halfway nor switching its object off counts as arriving.
  EXPECT_THAT(Notes(), IsEmpty());
  At("Box")->SetActive(true);
  Wait(2);
  EXPECT_THAT(Notes(), ElementsAre("done"));
  EXPECT_FALSE(tween->Enabled());

  tween->duration = 0;
  // Even with no duration the end is reported by the next step, not within this call.
  tween->Toggle();
  EXPECT_THAT(Notes(), IsEmpty());
  Step();
  EXPECT_THAT(Notes(), ElementsAre("done"));
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, ASpringSlowsAsItNearsItsTargetAndStopsThere) {
  Load("- { name: Box, SpringPosition: { target: [10, 0], strength: 5 } }");
  const Ref<SpringPosition> spring = At("Box")->Get<SpringPosition>();
  Wait(0.1f);
  const float early = X();
  Wait(0.1f);
  EXPECT_GT(early, X() - early) << "the first tenth of a second goes farthest";
  Wait(4);
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(spring->Enabled());
}

TEST_F(TweenTest, APlayerRunsOneGroupAndReportsItsLastTween) {
  Load(R"(
- { name: Log, Recorder: {} }
- name: Box
  active: false
  TweenPlayer: { group: 2, resetIfIdle: true, hideAfterReverse: true, onFinished: Log.Note(all) }
  TweenRotation: { group: 2, to: 720, enabled: false }
  TweenAlpha: { group: 2, from: 0, duration: 2, enabled: false }
  TweenScale: { to: 5, enabled: false }
  children: [{ name: Shadow, Sprite: { color: [0, 0, 0, 0.5] } }]
)");
  const Ref<TweenPlayer> player = At("Box")->Get<TweenPlayer>();
  player->Play(true);
  Wait(1.5f);
  EXPECT_EQ(At("Box")->LocalAngle(), 720);
  // TweenScale has no group 2, so the player leaves it alone. The fade is at 1.5 of 2 seconds, and
  // 0.75 times the shadow's own 0.5 gives 0.375.
  EXPECT_EQ(At("Box")->LocalScale().x, 1);
  EXPECT_NEAR(At("Box/Shadow")->Get<Sprite>()->Tint().a, 0.375f, 0.001f);

  player->Play(false);
  // From 0.75 the fade needs 1.5 seconds to get back, so nothing is reported at 1.4 and all is
  // done by 1.6.
  Wait(1.4f);
  EXPECT_THAT(Notes(), IsEmpty()) << "the fade turned back from where it was";
  Wait(0.2f);
  EXPECT_THAT(Notes(), ElementsAre("all"));
  EXPECT_FALSE(At("Box")->ActiveSelf());
}

TEST_F(TweenTest, BrokenCurvesAreContentErrors) {
  for (const char* curve : {"wobbly", "[]", "[[0, 0, 1]]", "[[1, 0], [0, 1]]"}) {
    LoadMover(fmt::format("curve: {}", curve));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test.scene.yaml:4"))) << curve;
  }
}

}  // namespace
}  // namespace engine
