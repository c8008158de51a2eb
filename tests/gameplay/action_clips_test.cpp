/*
 * Plays action clips in a small room and checks when the hero is held and released, and what the
 * finish handlers note. Triggers start the clips, each of which takes control of the hero until it
 * finishes, is abandoned or is hidden. The tests turn a trigger on, wait for a set time, then
 * compare the notes and the hero's state.
 */
#include "gameplay/actions/action_triggers.h"
#include "gameplay/actors/hero.h"
#include "shell/zub.h"
#include "support/scripting_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionClipsTest : public ScriptingTest {
 protected:
  // A wall at x 5 cuts the floor in two.
  void LoadRoom(const std::string& objects) {
    // `objects` is appended straight to the last entry, so it has to begin with a line break.
    LoadLogged(R"(
- { name: Map, NavigationMap: {}, BoxCollider: { size: [18, 4] } }
- { name: Wall, at: [5, 0], BoxCollider: { size: [1, 6] }, NavObstacle: {} }
- { name: Hero, use: Templates/Hero }
- { name: Zone, TriggerArea: {} }
- { name: Busy, WaitActionClip: { delay: 1 } })" +
               objects);
    hero = At("Hero")->Get<Hero>();
  }

  Ref<Hero> hero;
};

TEST_F(ActionClipsTest, AListRunsInOrderAndCanRunAgain) {
  LoadRoom(R"(
- name: Errand
  at: [2, 0]
  PlayActionsTrigger: { action: self, finishHandle: Log.Note(list) }
  ActionClipList: { actionClips: [self.WalkActionClip, self.WaitEndOfFrameClip, Act] }
  WalkActionClip: { anchorLeft: Left, anchorRight: Right, finishHandles: Log.Note(walked) }
  WaitEndOfFrameClip: { finishHandles: Log.Note(waited) }
  children:
    - { name: Left, at: [-1, 0] }
    - { name: Right, at: [1, 0] }
    - name: Act
      Skeleton: { data: Figure }
      AnimationActionClip: { skAnim: self, action: wave, empty: empty, finishHandles: Log.Note(acted) }
)");
  for (int run = 0; run < 2; ++run) {
    Trigger("Errand")->TurnOn();
    Step(2);
    EXPECT_FALSE(hero->ControlEnable());
    Trigger("Errand").As<PlayActionsTrigger>()->Test();  // Must not upset the running list.
    Wait(4);
    // The list reports its end before the last clip's own handler runs. The second round shows
    // that everything was armed again.
    EXPECT_THAT(Notes(), ElementsAre("walked", "waited", "list", "acted"));
    EXPECT_EQ(hero->CurrentPos().x, 3) << "a tie takes the right anchor";
    EXPECT_TRUE(hero->ControlEnable());
  }
}

TEST_F(ActionClipsTest, AWalkWithNoPathStillReleasesTheHero) {
  LoadRoom(R"(
- name: Beyond
  at: [7, 0]
  WalkToTrigger: { walkClip: self }
  WalkActionClip: { anchorLeft: self, anchorRight: self, finishHandles: Log.Note(done) }
)");
  // The wall cuts x 7 off from the hero, so the walk cannot arrive; it still finishes and calls
  // its handler.
  Trigger("Beyond")->TurnOn();
  Wait(0.5f);
  EXPECT_THAT(Notes(), ElementsAre("done"));
  EXPECT_TRUE(hero->ControlEnable());
}

TEST_F(ActionClipsTest, ARefusedOrAbandonedClipRearmsItsOwnerWithoutFinishing) {
  LoadRoom(R"(
- name: Act
  ActionArea: { triggerArea: Zone, action: self }
  ActionClipList: { actionClips: self }
  Skeleton: { data: Figure }
  AnimationActionClip: { skAnim: self, action: wave, empty: empty, cancelEnable: true,
                         finishHandles: Log.Note(done) }
)");
  // Busy holds the hero for a second, so Act is refused and its zone stays on to be tried again.
  // The wait of 1.1 outlasts Busy.
  At("Busy")->Get<ActionClip>()->Play();
  Trigger("Act")->TurnOn();
  EXPECT_TRUE(At("Zone")->ActiveSelf());
  Wait(1.1f);

  Trigger("Act")->TurnOn();
  Wait(0.5f);
  EXPECT_FALSE(At("Zone")->ActiveSelf());
  EXPECT_FALSE(hero->IsValid());
  // Busy takes over from Act, which allows being cancelled. Act's finish then comes too late: it
  // turns its zone back on, but the hero now belongs to Busy.
  At("Busy")->Get<ActionClip>()->Play();
  At("Act")->Get<ActionClip>()->FinishAction();
  EXPECT_TRUE(At("Zone")->ActiveSelf());
  EXPECT_TRUE(hero->IsValid());
  EXPECT_FALSE(hero->CheckCanDo()) << "a late finish must not release the next clip";
  Wait(2);
  // Neither the refused nor the abandoned attempt may call the finish handler; the undisturbed one
  // below does.
  EXPECT_THAT(Notes(), IsEmpty());

  Trigger("Act")->TurnOn();
  Wait(1.1f);
  EXPECT_THAT(Notes(), ElementsAre("done"));
}

TEST_F(ActionClipsTest, AClipHiddenInMidPlayLetsTheHeroGo) {
  LoadRoom("\n- { name: Act, use: Templates/Act }");
  for (const char* name : {"Busy", "Act"}) {
    At(name)->Get<ActionClip>()->Play();
    // Busy has no trigger and runs from Play alone.
    if (Trigger(name)) Trigger(name)->TurnOn();
    Wait(0.2f);
    ASSERT_FALSE(hero->ControlEnable()) << name;
    // Hiding the object stops its clip from ever finishing by itself, so the release has to come
    // at once, with no step in between.
    At(name)->SetActive(false);
    EXPECT_TRUE(hero->ControlEnable()) << name;
  }
}

}  // namespace

}  // namespace game
