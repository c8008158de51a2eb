/*
 * Plays the built Figure skeleton and checks its bone poses, its drawing, its reports and the
 * errors for broken assets. The SkeletonTest fixture notes each start, event and end in heard,
 * which Heard empties as it returns, so an expectation covers what came since the last call. Poses
 * can be read straight after Advance, while reports come with the scene's own updates, which Wait
 * drives. The last test uses an Animator and a Recorder instead.
 */
#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "support/animation_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkeletonTest : public AnimationTest {
 protected:
  SkeletonTest() {
    MountBuiltContent();
    Load("- { name: Figure, Skeleton: { data: Figure } }");
    figure = At("Figure")->Get<Skeleton>();
    figure->onStart.Add(this, [this](auto& entry) { heard.push_back("start " + entry.name); });
    figure->onEvent.Add(this, [this](auto&, auto& event) { heard.push_back(event); });
    figure->onComplete.Add(this, [this](auto& entry) { heard.push_back("end " + entry.name); });
  }

  // Measured on the bone's final x axis, so the turns of its parents are included. The result lies
  // between -180 and 180 degrees.
  float AngleOf(const char* bone) const {
    const Vec2 axis = figure->BoneTransform(bone).xAxis;
    return std::atan2(axis.y, axis.x) * kRadToDeg;
  }
  float AngleAfter(const char* animation, float seconds, const char* bone) const {
    figure->SetAnimation(0, animation, false);
    figure->Advance(seconds);
    return AngleOf(bone);
  }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Ref<Skeleton> figure;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BonesRestWhereTheyWereDrawnAndFollowTheirParents) {
  EXPECT_LT(Distance(figure->BoneTransform("arm").origin, {0.5f, 1.5f}), 1e-4f);
  EXPECT_LT(Distance(figure->LocalBounds().min, {-0.5f, 0}), 1e-4f);
  EXPECT_LT(Distance(figure->LocalBounds().max, {1.5f, 2}), 1e-4f);

  // The body's quarter turn about the origin takes (x, y) to (-y, x), and so the arm from (0.5,
  // 1.5) to (-1.5, 0.5).
  figure->SetAnimationName("leant");
  EXPECT_LT(Distance(figure->BoneTransform("arm").origin, {-1.5f, 0.5f}), 1e-4f);
}

TEST_F(SkeletonTest, DerivedAnimationsKeepTheirSourcesShape) {
  EXPECT_NEAR(AngleAfter("lean", 0.5f, "body"), 22.5f, 0.01f);
  // Both calls use the same skeleton, but each sets its animation before it reads the angle, so
  // the order in which the arguments are evaluated does not matter. Played backwards, a quarter of
  // a second in equals three quarters forwards.
  EXPECT_NEAR(AngleAfter("unlean", 0.25f, "body"), AngleAfter("lean", 0.75f, "body"), 0.01f);
  // Half of wave's pace: wave has turned the arm by 45 degrees after half a second.
  EXPECT_NEAR(AngleAfter("slow", 1, "arm"), 45, 0.01f);
  EXPECT_NEAR(AngleOf("body"), 0, 0.01f) << "what is not keyed goes back to rest";
}

TEST_F(SkeletonTest, DrawsInWrittenOrderAndSkipsWhatIsClear) {
  const auto drawn = [this] {
    DrawList list;
    list.Begin({100, 100});
    // Puts the origin in the middle at ten pixels to a unit, so the whole figure lies inside the
    // list's 100 by 100 area.
    list.SetView(Affine::From({50, 50}, 0, {10, 10}));
    figure->Draw(list);
    std::vector<Texture*> textures;
    for (const auto& quad : list.Quads()) textures.push_back(quad.texture);
    return textures;
  };
  const auto texture = [](const char* name) { return Picture::Load(name).GetTexture(); };
  figure->SetAnimationName("leant");
  EXPECT_THAT(drawn(),
              ElementsAre(texture("Figure/arm"), texture("Figure/body"), texture("Figure/wink")));
  // A slot with alpha 0 adds no quad, and the colour set here still holds after the animation
  // changes.
  figure->FindSlot("body")->color.a = 0;
  figure->SetAnimationName("wave");
  EXPECT_THAT(drawn(), ElementsAre(texture("Figure/arm"), texture("Figure/eye")));
  figure->SetAnimationName("empty");
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(SkeletonTest, ReportsFromItsOwnUpdateOnceAndHoldsTheLastPose) {
  figure->SetAnimationName("wave");
  // Advance moves the pose past begin and half but reports neither; both are kept for the scene's
  // next update.
  figure->Advance(0.6f);
  EXPECT_THAT(Heard(), IsEmpty());
  Wait(2);
  EXPECT_THAT(Heard(), ElementsAre("start wave", "begin", "half", "end wave"));
  EXPECT_EQ(figure->CurrentAnimation(), "wave");

  // Setting the name that is already current does not start the animation again, even when it has
  // ended.
  figure->SetAnimationName("wave");
  Wait(2);
  EXPECT_THAT(Heard(), IsEmpty());
  // Clearing the name ends the animation but not the pose, so the arm stays at 90.
  figure->SetAnimationName("");
  EXPECT_EQ(figure->CurrentAnimation(), std::nullopt);
  EXPECT_NEAR(AngleOf("arm"), 90, 0.01f);
}

TEST_F(SkeletonTest, ALoopReportsEveryLapAndPausesWhileInactive) {
  figure->loop = true;
  figure->timeScale = 2;
  figure->SetAnimationName("wave");
  // At double speed 0.4 seconds cover 0.8 of the one-second lap, past half but short of the end.
  // The five inactive seconds add nothing, and 0.65 more bring the total to 2.1 laps: two ends and
  // a third begin.
  Wait(0.4f);
  At("Figure")->SetActive(false);
  Wait(5);
  EXPECT_THAT(Heard(), ElementsAre("start wave", "begin", "half"));
  At("Figure")->SetActive(true);
  Wait(0.65f);
  EXPECT_THAT(Heard(), ElementsAre("end wave", "begin", "half", "end wave", "begin"));

  // The name outlives the cleared tracks, and Initialize plays it again.
  figure->ClearTracks();
  figure->Initialize();
  EXPECT_EQ(figure->CurrentAnimation(), "wave");
}

TEST_F(SkeletonTest, TracksQueueLayerAndFadeOut) {
  figure->SetAnimation(0, "lean", false);
  // With a delay of 0 unlean waits for lean to end. The 0.25 of the next call counts from the
  // start of unlean, which is cut short and therefore reports no end.
  figure->AddAnimation(0, "unlean", false, 0);
  figure->AddAnimation(0, "leant", false, 0.25f);
  Wait(1.5f);
  EXPECT_THAT(Heard(),
              ElementsAre("start lean", "end lean", "start unlean", "start leant", "end leant"));

  // Track 1 plays on top of track 0: the body's 90 degrees and the 45 that wave has reached make
  // 135.
  figure->SetAnimation(1, "wave", false);
  Wait(0.5f);
  EXPECT_NEAR(AngleOf("arm"), 135, 0.1f);
  // The fade lasts one second, so halfway the body's 90 degrees have become 45. After 1.1 seconds
  // it is at rest and the track is empty.
  figure->SetEmptyAnimation(0, 1);
  Wait(0.5f);
  EXPECT_NEAR(AngleOf("body"), 45, 0.1f);
  Wait(0.6f);
  EXPECT_NEAR(AngleOf("body"), 0, 0.01f);
  EXPECT_EQ(figure->CurrentAnimation(), std::nullopt);
}

TEST_F(SkeletonTest, MistakesAreReportedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"bones: [leg]", "Figure/leg"},
      {"bones: [arm: neck]", "没有骨头“neck”"},
      {"bones: [arm: body, body: arm]", "挂在它自己身上"},
      {"bones: [arm, arm]", "已被占用"},
      {"animations: { a: { arm: { x: 1 } } }", "没有骨头“arm”"},
      {"animations: { a: { all: { turn: 1 } } }", "没有通道“turn”"},
      {"animations: { a: { all: { x: { 1: 0, 0.5: 0 } } } }", "之间的时间"},
      {"animations: { a: { all: { x: { 1 bouncy: 0 } } } }", "bouncy"},
      {"animations: { a: { after: b } }", "没有动画“b”"},
  };
  int number = 0;
  for (const auto& [text, error] : cases) {
    const std::string name = fmt::format("Broken{}", number++);
    Content::MountText(name + ".skeleton.yaml", fmt::format("sheet: Figure\n{}\n", text));
    figure->SetAsset(SkeletonAsset::Load(name));
    figure->Initialize();
    // The broken asset is loaded, initialized and measured, yet one error is all that may be
    // logged.
    figure->LocalBounds();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(name + ".skeleton.yaml:2"), HasSubstr(error))));
  }
}

class Bell : public StateBehaviour {
  void OnStateEnter(Animator&) override { Get<Recorder>()->Note("enter"); }
  void OnStateExit(Animator&) override { Get<Recorder>()->Note("exit"); }
};

TEST_F(AnimationTest, AnAnimatorFollowsItsStatesAndChecksTheirAnimations) {
  MountBuiltContent();
  types.Add<Bell>();
  Load(R"(
- name: Log
  Recorder: {}
  Bell: {}
  Skeleton: { data: Figure }
  Animator:
    states:
      - { name: up, animation: lean, next: busy }
      - { name: busy, animation: wave, loop: true, behaviours: self }
      - { name: odd, animation: wove }
)");
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(":10"), HasSubstr("wove"))));
  Wait(3.5f);
  EXPECT_EQ(At("Log")->Get<Animator>()->CurrentState(), "busy");
  // Going inactive leaves the state, which gives the exit. The laps of wave before it added no
  // further enter.
  At("Log")->SetActive(false);
  EXPECT_THAT(Notes(), ElementsAre("enter", "exit"));
}

}  // namespace
}  // namespace engine
