/*
 * Loads small rooms written as text and checks that their triggers, flags, props and animations
 * work together. Most tests turn something on or unlock a flag, wait longer than the delays
 * involved, and compare the notes that the room's handlers wrote to the log. Reading the notes
 * also empties them, so each comparison covers just what happened since the one before.
 */
#include "support/scripting_test.h"

#include "gameplay/props/prop.h"
#include "gameplay/props/prop_area.h"
#include "gameplay/skeletons/movie_clip.h"
#include "gameplay/skeletons/skeleton_triggers.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ScriptingTest, SharedControllersPlayOnlyWhatDiffersAndEndWithTheirSkeleton) {
  LoadLogged("\n- { name: Figure, Skeleton: { data: Figure } }");
  const MuliSkAnimParam figure{At("Figure")->Get<Skeleton>(), {"wave", "lean"}};
  int first = 0, second = 0;
  EXPECT_TRUE(figure.PlayAnimation(0, true, [&] { ++first; }));
  // Animation 0 is already playing, so this call changes nothing: the loop goes on, its first
  // callback runs at the end of each pass, and the second callback is dropped.
  EXPECT_FALSE(figure.PlayAnimation(0, false, [&] { ++second; }));
  figure.skAnim->SetAnimation(1, "lean", true);
  Wait(2.5f);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
  // There are only two names, so index 2 is past the end. The call still counts as a change, and
  // it leaves no current animation.
  EXPECT_TRUE(figure.PlayAnimation(2, false));
  EXPECT_EQ(figure.CurrentAnimName(), std::nullopt);

  const Ref<SKAnimCtl> old = &SkeletonAnimControl::GetOrCreateAnimCtl(figure.skAnim);
  LoadLogged("\n- { name: Figure, Skeleton: { data: Figure } }");
  SkeletonAnimControl::ClearTracks(At("Figure")->Get<Skeleton>());
  EXPECT_FALSE(old);
}

TEST_F(ScriptingTest, ASequenceStepsThroughItsPairsAndReportsEachEnd) {
  LoadLogged(R"(
- name: Figure
  Skeleton: { data: Figure }
  SequenceSKAnimTrigger:
    turnOnAnims: [wave, lean]
    turnOffAnims: [empty, unlean]
    autoTurnOff: true
    onFinishHandles: Log.Note(on)
    offFinishHandles: Log.Note(off)
  TriggerBySkeletonEvent: { events: { eventName: half, handles: Log.Note(half) } }
)");
  for (const char* last : {"empty", "unlean", "empty"}) {
    Trigger("Figure")->TurnOn();
    Wait(2.2f);
    EXPECT_EQ(At("Figure")->Get<Skeleton>()->CurrentAnimation(), last);
  }
  // Each TurnOn plays one pair, and the third starts again at wave. The half event comes from wave
  // alone, so it is noted in rounds one and three but not in round two, which plays lean.
  EXPECT_THAT(Notes(), ElementsAre("half", "on", "off", "on", "off", "half", "on", "off"));
}

TEST_F(ScriptingTest, TriggersChooseByOtherTriggersAndByProgress) {
  LoadLogged(R"(
- { name: Lamp }
- { name: Switch, ActiveTrigger: { target: Lamp, turnOffAtStart: true } }
- { name: InTheDark, TriggerByTriggers: { conditions: Switch, triggers: Later, multiTurnOn: true } }
- { name: Later, WaitTrigger: { triggers: Pocket, multiTurnOn: true } }
- name: Pocket
  TriggerByPropResource: { propId: Key_Level1, multiTurnOn: true,
                           beforeHandles: Log.Note(empty), afterHandles: Log.Note(key) }
)");
  EXPECT_FALSE(At("Lamp")->ActiveSelf());
  const auto tryIt = [this] {
    Trigger("InTheDark")->TurnOn();
    // Long enough for Later, which sets no delay of its own in the text, to pass the turn on to
    // Pocket.
    Wait(1.1f);
    return Notes();
  };
  EXPECT_THAT(tryIt(), ElementsAre("empty"));
  UserData::AddProp(PropId::Key_Level1);
  EXPECT_THAT(tryIt(), ElementsAre("key"));
  Trigger("Switch")->TurnOn();
  EXPECT_THAT(tryIt(), IsEmpty()) << "it fires only when its conditions are off";
}

TEST_F(ScriptingTest, FlagsLeadToFlagsAndShowThings) {
  LoadLogged(R"(
- { name: Gong, UnlockByCount: { unlockGameId: Fire_Level1 } }
- { name: Both, UnlockByGameIds: { gameIds: [Fire_Level1, box_Level7], unlockGameId: SecretGame } }
- name: Reward
  ShownWhen: { after: SecretGame, delay: 1 }
  Prop: { propId: Key_Level1, collectHandles: Log.Note(taken) }
)");
  UserData::UnlockGame(GameId::box_Level7);
  // The third strike unlocks Fire_Level1. With box_Level7 already there, that unlocks SecretGame,
  // which in turn shows the reward one second later. The check at the top of the loop proves that
  // two strikes are not enough.
  for (int strike = 0; strike < 3; ++strike) {
    EXPECT_FALSE(UserData::GameIsUnLock(GameId::SecretGame));
    Trigger("Gong")->TurnOn();
  }
  EXPECT_FALSE(At("Reward")->ActiveSelf());
  Wait(1.1f);
  EXPECT_TRUE(At("Reward")->ActiveSelf());

  At("Reward")->Get<Prop>()->PickProp();
  // A second pick in a row must do nothing, so the log holds a single note.
  At("Reward")->Get<Prop>()->PickProp();
  UserData::UnlockGame(GameId::Paper_Level11);
  Wait(1.1f);
  EXPECT_THAT(Notes(), ElementsAre("taken"));
  EXPECT_FALSE(At("Reward")->ActiveSelf()) << "another flag must not bring it back";
}

TEST_F(ScriptingTest, CopiesOfAListShowByTheFlagsSavedBeforeTheirRoomLoads) {
  // Unlocked before the room exists, so the copies must read the saved flags as they load and
  // cannot count on hearing of a change.
  UserData::UnlockGame(GameId::Fire_Level1);
  UserData::UnlockGame(GameId::Paper_Level11);
  LoadLogged(R"(
- name: Board
  children:
    - name: "Tick${index}"
      each: [{ part: body, after: Fire_Level1 }, { part: arm, after: box_Level7 }, { part: eye, after: Paper_Level11 }]
      Sprite: { place: "Figure/${part}" }
      ShownWhen: { after: $after }
)");
  const auto shown = [] {
    std::vector<bool> each;
    for (const char* tick : {"Board/Tick0", "Board/Tick1", "Board/Tick2"}) {
      each.push_back(At(tick)->ActiveSelf());
    }
    return each;
  };
  EXPECT_THAT(shown(), ElementsAre(true, false, true));
  UserData::UnlockGame(GameId::box_Level7);
  EXPECT_THAT(shown(), ElementsAre(true, true, true));
}

TEST_F(ScriptingTest, AReactionLeftDuringItsDelayIsOnlyRestored) {
  const std::string room = R"(
- name: Figure
  use: Templates/Reaction
  with: { flag: Fire_Level1, change: lean, after: leant, delay: 2, first: Log.Note(first), then: Log.Note(then) }
  Skeleton: { data: Figure }
)";
  LoadLogged(room);
  UserData::UnlockGame(GameId::Fire_Level1);
  Wait(1);
  EXPECT_THAT(Notes(), IsEmpty());
  LoadLogged(room);
  // Longer than the delay of 2, so a reaction that started over would have noted first by now. As
  // the flag was already unlocked when the room loaded again, only the closing step runs.
  Wait(4);
  EXPECT_THAT(Notes(), ElementsAre("then"));
}

TEST_F(ScriptingTest, APropAreaTakesItsPropsAndLetsOthersBeAnswered) {
  LoadLogged(R"(
- name: Area
  PropArea: { propID: Key_Level1, otherPropIds: [Key_Level6, Key_Level12], otherGameIds: box_Level7 }
  FakeUse_Level24: { propArea: self, matchPropId: Hat_Level12, useTrigger: self }
  ZubMessage: { handles: Log.Note(hat) }
)");
  const Ref<PropArea> area = At("Area")->Get<PropArea>();
  EXPECT_FALSE(area->TryToUseItem(PropId::Key_Level6)) << "not held";
  for (const PropId id : {PropId::Key_Level6, PropId::Key_Level12, PropId::Hat_Level12}) {
    UserData::AddProp(id);
  }
  EXPECT_TRUE(area->TryToUseItem(PropId::Key_Level6));
  EXPECT_TRUE(UserData::GameIsUnLock(GameId::box_Level7));
  EXPECT_TRUE(area->TryToUseItem(PropId::Hat_Level12));
  EXPECT_THAT(Notes(), ElementsAre("hat"));
  // The two lists pair up by position: Key_Level6 goes with box_Level7, but Key_Level12 has no
  // partner. Using it reports an error and leaves it in the bag. The hat stays as well, since
  // FakeUse_Level24 answers for it without taking it.
  EXPECT_FALSE(area->TryToUseItem(PropId::Key_Level12));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameId!!Key_Level12")));
  EXPECT_THAT(UserData::GetPropList(true), ElementsAre(PropId::Key_Level12, PropId::Hat_Level12));
}

TEST_F(ScriptingTest, AMovieClipLoopsOrStopsAndSkipsAnEmptyFolder) {
  LoadLogged(R"(
- { name: Loop, Sprite: {}, MovieClip: { folderName: Flipbook, delay: 1 } }
- { name: Once, Sprite: {}, MovieClip: { folderName: Flipbook, delay: 1, isLoop: false } }
- { name: Empty, Sprite: {}, MovieClip: { folderName: Nowhere } }
)");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  const auto shown = [](const char* name) { return At(name)->Get<Sprite>()->picture.Name(); };
  // Half a frame's time, so that each look falls in the middle of a frame: 0.5, 1.5, 2.5 and 3.5
  // seconds. The frames go by number, with f10 after f2, where sorting by letters would put it
  // before.
  Wait(0.5f);
  for (const char* frame : {"Flipbook/f1", "Flipbook/f2", "Flipbook/f10", "Flipbook/f1"}) {
    EXPECT_EQ(shown("Loop"), frame);
    Wait(1);
  }
  EXPECT_EQ(shown("Once"), "Flipbook/f10");
  EXPECT_FALSE(At("Once")->Get<MovieClip>()->IsPlaying());
}

}  // namespace

}  // namespace game
