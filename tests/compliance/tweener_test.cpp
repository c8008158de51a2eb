/*
 * Checks the kit's tweens: first the easing curves as plain functions, then the components in a
 * loaded scene, where Load builds the objects from text and Wait lets time pass. The fixture
 * registers the UI and kit types beforehand, since the scenes name them.
 */
#include "compliance/types.h"
#include "compliance/ui/anti_tweener.h"
#include "compliance/ui/anti_widgets.h"
#include "engine/ui/types.h"
#include "support/built_content.h"
#include "support/scene_test.h"

namespace game {
namespace {

TEST(AntiTweenMath, EasingsMatchTheirEquations) {
  using Method = AntiEaseMethod;
  // Values are rounded to five places. easeOutExpo at 1 is 1 - 2^-10 = 0.99902, so it stops just
  // short of the end.
  const struct {
    Method method;
    float time, value;
  } cases[] = {
      {Method::easeInOutCubic, 0.75f, 0.9375f},  {Method::easeOutSine, 0.5f, 0.70711f},
      {Method::easeOutExpo, 1, 0.99902f},        {Method::easeInOutExpo, 0, 0.00049f},
      {Method::easeInCirc, 0.6f, 0.2f},          {Method::spring, 0.5f, 1.05102f},
      {Method::easeOutBounce, 0.5f, 0.765625f},  {Method::easeInOutBounce, 0.1f, 0.03f},
      {Method::easeOutBack, 0.5f, 1.0877f},      {Method::easeInOutBack, 0.25f, -0.09968f},
      {Method::easeOutElastic, 0.15f, 1.35355f}, {Method::easeInOutElastic, 1, 1},
  };
  for (const auto& test : cases) {
    EXPECT_NEAR(AntiTweenMath::GetEasingFunction(test.method)(0, 1, test.time), test.value, 2e-5)
        << EnumName(test.method);
  }
  // Goes the short way round the circle: from 350 to 10 is 20 degrees, and half of that reaches
  // 360, not 180.
  EXPECT_FLOAT_EQ(AntiTweenMath::clerp(350, 10, 0.5f), 360);
}

class AntiTweenerTest : public SceneTest {
 protected:
  AntiTweenerTest() {
    RegisterUi(types);
    RegisterCompliance(types);
  }
};

TEST_F(AntiTweenerTest, OnceWaitsInUnscaledTimeFinishesAndIsReused) {
  Load("- { name: A, WidgetGroup: {}, Widget: {} }");
  Time::SetScale(0);
  int finishes = 0;
  const auto fade = AntiTweenAlpha::Begin(*At("A"), 1, 0);
  fade->SetDelay(0.5f).SetOnFinished([&] { ++finishes; });
  Wait(1);
  // The delay takes half a second, which leaves half of the fade, although the time scale is 0.
  // The group is faded and the widget's own alpha stays.
  EXPECT_NEAR(At("A")->Get<WidgetGroup>()->alpha, 0.5, 0.04);
  EXPECT_EQ(At("A")->Get<Widget>()->color.a, 1);
  Wait(1);
  EXPECT_EQ(AntiTweenAlpha::Begin(*At("A"), 0.1f, 1), fade);
  Wait(0.2f);
  EXPECT_EQ(fade->value(), 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(AntiTweenerTest, PingPongTurnsRoundAndNeverFinishes) {
  Load(
      "- { name: A, AntiTweenPosition: { to: [4, 0], style: PingPong, finishEvent: "
      "\"self.SetActive(false)\" } }");
  // At 1.25 seconds the tween is a quarter into its way back, at 3; at 2.25 it is a quarter into
  // the next way out, at 1. finishEvent would have switched the object off.
  Wait(1.25f);
  EXPECT_NEAR(At("A")->Position().x, 3, 0.1);
  Wait(1);
  EXPECT_NEAR(At("A")->Position().x, 1, 0.1);
}

TEST_F(AntiTweenerTest, FramesStopAtTheLastAndIgnoreIndexesOutOfRange) {
  MountBuiltContent();
  Load(
      "- { name: A, Graphic: {}, AntiLoadingAnimation: { AutoPlay: true, SpriteFrames: [UI/up, "
      "UI/down] } }");
  Wait(1);
  const auto frames = At("A")->Get<AntiLoadingAnimation>();
  // With two frames the valid indexes are 0 and 1, so 2 and -1 leave the picture alone.
  frames->SetSprite(2);
  frames->SetSprite(-1);
  EXPECT_FALSE(frames->IsPlaying);
  EXPECT_EQ(At("A")->Get<Graphic>()->picture.Name(), "UI/down");
}

}  // namespace
}  // namespace game
