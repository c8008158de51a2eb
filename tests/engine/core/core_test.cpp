/*
 * Exercises the engine's base layer through the scene fixture: references, callback lists, state
 * kept per run, parsing, rounding, bounded physics catch-up and coroutine routines. Tests that
 * need a second run call runtime.emplace, which ends the current run and starts another with the
 * same types. Errors thrown inside callbacks and routines do not reach the test; they are
 * collected and read back through TakeErrors.
 */
#include "engine/core/strings.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The two methods add different multiples of the value, so one total shows which of them ran and
// how often.
struct Listener : Tracked {
  void Hear(int value) { heard += value; }
  void HearTwice(int value) { heard += 2 * value; }
  int heard = 0;
};

using CoreTest = SceneTest;

TEST_F(CoreTest, RefGoesStaleEvenWhenItsSlotIsReused) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> ref = first.get();
  first.reset();
  // A new tracked object appears before the check, so a reference that only asked whether its slot
  // is occupied would wrongly look alive.
  const Listener second;
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref.operator->(), Error);
}

TEST_F(CoreTest, CallbackListKnowsListenersByObjectAndMethod) {
  CallbackList<int> list;
  Listener a;
  auto b = std::make_unique<Listener>();
  list.Add(&a, &Listener::Hear);
  list.Add(&a, &Listener::Hear);
  list.Add(&a, &Listener::HearTwice);
  list.Add(b.get(), &Listener::Hear);
  // Takes away one registration, not both equal ones: Raise(1) then gives 1 from the remaining
  // Hear and 2 from HearTwice, so 3.
  list.Remove(&a, &Listener::Hear);
  list.Raise(1);
  EXPECT_EQ(a.heard, 3);
  EXPECT_EQ(b->heard, 1);

  // Destroyed without being removed first. Its entry must not keep the list from counting as
  // empty.
  b.reset();
  list.RemoveAll(&a);
  EXPECT_TRUE(list.Empty());
}

TEST_F(CoreTest, RaiseWorksOnASnapshotAndSurvivesAThrow) {
  CallbackList<int> list;
  Listener removed, added;
  // Changes the list while it is being raised. The first round still reaches removed and not yet
  // added; the second reaches only added, so the error is logged once.
  list.Add([&](int) {
    list.Clear();
    list.Add(&added, &Listener::Hear);
    throw Error("broken listener");
  });
  list.Add(&removed, &Listener::Hear);
  list.Raise(1);
  list.Raise(10);
  EXPECT_EQ(removed.heard, 1);
  EXPECT_EQ(added.heard, 10);
  EXPECT_THAT(TakeErrors(), ElementsAre("broken listener"));
}

TEST_F(CoreTest, CallbackMayReplaceItself) {
  Callback<> callback;
  std::string said;
  // Assigning nullptr drops the callable that is still running, yet the next line reads its
  // capture. The 64 characters are too long for the usual in-place string buffer, so a freed
  // capture would show up.
  callback = [&, text = std::string(64, 'x')] {
    callback = nullptr;
    said = text;
  };
  callback();
  EXPECT_EQ(said.size(), 64u);
}

TEST_F(CoreTest, StateStartsAfreshInTheNextRun) {
  static PerRun<int> number{7};
  number() = 8;
  runtime.emplace(types);
  EXPECT_EQ(number(), 7);
}

// Values with a negative start and a gap: plum follows pear and is 1002, so names cannot be found
// by position.
ENGINE_ENUM(Fruit, none = -1, apple, pear = 1001, plum);

TEST_F(CoreTest, EnumerationsAndNumbersParseOnlyWhole) {
  EXPECT_EQ(EnumName(Fruit::plum), "plum");
  EXPECT_EQ(ParseEnum<Fruit>("apple"), Fruit::apple);
  EXPECT_EQ(ParseEnum<Fruit>("Apple"), std::nullopt);
  EXPECT_EQ(ParseInt("+12"), 12);
  // The last entry does not fit a 32-bit int and must fail rather than wrap or clamp.
  for (const char* bad : {"", "1 ", "1.5", "+-1", "99999999999"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf", "1x"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

class RoutineTest : public SceneTest {
 protected:
  Routine Inner() {
    notes.push_back("inner");
    co_await Seconds{1};
  }
  Routine Outer() {
    co_await Inner();
    notes.push_back("waited");
    // The condition is asked again as frames pass, so the test decides through go when the routine
    // moves on.
    co_await Until([this] { return go; });
    notes.push_back("went");
    co_await EndOfFrame{};
    throw Error("broken routine");
  }

  std::vector<std::string> notes;
  bool go = false;
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndFollowsGameTime) {
  Time::SetScale(2);
  const RoutineHandle handle = Routines::Start(*this, Outer());
  EXPECT_THAT(notes, ElementsAre("inner"));
  // At double speed one game second takes 30 frames, each worth 2/60 s. After 29 the routine must
  // still be waiting.
  Step(29);
  EXPECT_EQ(notes.size(), 1u);
  Step();
  EXPECT_EQ(notes.back(), "waited");
  go = true;
  // One frame carries the routine past Until and on through EndOfFrame to the throw, which ends
  // it.
  Step();
  EXPECT_EQ(notes.back(), "went");
  EXPECT_FALSE(handle.Running());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken routine")));
}

TEST_F(RoutineTest, EndsWithItsOwnerOrWhenItsObjectIsDeactivated) {
  auto owner = std::make_unique<Listener>();
  Routines::Start(*owner, Outer());
  const Ref<Object> host = Object::Create("Host");
  host->Add<Component>()->StartRoutine(Outer());
  owner.reset();
  host->SetActive(false);
  // Switching the object back on must not revive its routine. Waiting past Inner's one second
  // would otherwise add "waited" to the notes.
  host->SetActive(true);
  Wait(2);
  EXPECT_THAT(notes, ElementsAre("inner", "inner"));
}

TEST_F(CoreTest, HalvesRoundToEvenAndAZeroVectorHasNoDirection) {
  for (const auto& [half, even] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}}) {
    EXPECT_EQ(RoundToInt(half), even);
  }
  EXPECT_EQ(Vec2().Normalized(), Vec2());
  EXPECT_EQ(Vec3().Normalized(), Vec3());
}

TEST_F(CoreTest, PhysicsCatchUpIsBounded) {
  int steps = 0;
  // Counts physics steps inside a single huge runtime step: 60 must yield 12 of them, not enough
  // to cover the whole time.
  Frame::On(Phase::Physics).Add([&] { ++steps; });
  runtime->Step(60);
  EXPECT_EQ(steps, 12);
}

}  // namespace
}  // namespace engine
