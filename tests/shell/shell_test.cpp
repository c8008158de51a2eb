/*
 * Checks the shell's small services one by one, from focus, triggers and named events to routines,
 * check points, singletons and text helpers. Several tests let callbacks write letters into one
 * shared string, so a single comparison proves which of them ran, how often and in what order.
 * Tests move scene time on with Step and Wait, and what is expected before and after such a call
 * fixes when delayed work may happen. The tests of the singleton and of the helper functions need
 * no scene and stand outside the shared fixture.
 */
#include <atomic>
#include <thread>

#include "compliance/anti_addiction_system.h"
#include "engine/platform/http.h"
#include "shell/actions/actions.h"
#include "shell/app/frame_manager.h"
#include "shell/base/base_scene_object.h"
#include "shell/base/check_point.h"
#include "shell/base/trigger_object.h"
#include "shell/event_center.h"
#include "shell/util/main_thread_dispatcher.h"
#include "shell/util/singleton.h"
#include "shell/util/zub_tool.h"
#include "startup/logic_module.h"
#include "support/scene_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ShellTest : public SceneTest {
 public:
  // Takes no argument while HearText takes a text, so the two also serve as listeners of different
  // shapes for one event name.
  void Hear() { heard += "."; }
  void HearText(const std::string& text) { heard += text; }

 protected:
  template <class T>
  static Ref<T> Make() {
    // A new object for each call, so two components made here never share an owner and can be
    // destroyed separately.
    return Object::Create("")->Add<T>();
  }

  std::string heard;
};

class FocusOwner : public BaseSceneObject {
 public:
  Callback<> onPress;

 private:
  void OnButtonHandle(ButtonType) override { onPress(); }
};

TEST_F(ShellTest, FocusServesEachOwnerAtMostOnceNewestFirst) {
  const auto a = Make<FocusOwner>(), b = Make<FocusOwner>(), c = Make<FocusOwner>();
  const auto window = Make<FocusOwner>();
  window->focusType = FocusType::window;
  a->onPress = [&] { heard += "a"; };
  b->onPress = [&] { heard += "b"; };
  window->onPress = [&] { heard += "w"; };
  c->onPress = [&] {
    heard += "c";
    a->ExitFocus();
    window->EnterFocus();
  };
  // Asked before the owners of this test enter, so having no focus does not count as focus of type
  // none.
  EXPECT_FALSE(FocusManager::IsFocusType(FocusType::none));
  // c enters twice on purpose: it must still be served once and not twice in a row.
  for (const auto& owner : {a, b, c, c}) owner->EnterFocus();

  FocusManager::FocusButtonDown({ButtonType::confirm});
  FocusManager::FocusButtonDown({ButtonType::confirm});
  // The a is missing because c's handler takes it out before its turn comes. The single c over two
  // presses shows that the window, once entered, keeps the second press from the older owners.
  EXPECT_EQ(heard, "cbw");
  Destroy(window);
  Step();
  EXPECT_TRUE(FocusManager::IsCurrentFocus(c));
}

TEST_F(ShellTest, TriggerTurnsOnOnlyFromOffAndCancelsItsDelay) {
  const auto trigger = Make<TriggerObject>();
  trigger->turnOnDelay = trigger->turnOffDelay = 2;
  trigger->TurnOn();
  Wait(1);
  // Must not restart the delay: counted from the first call it ends at 2 s, counted from this one
  // it would end at 3 s, and the check below comes at 2 s.
  trigger->TurnOn();
  // During the delay the trigger counts as turned on but has not yet finished turning on.
  EXPECT_TRUE(trigger->IsTurnOn() && !trigger->HasTurnOn());
  Wait(1);
  EXPECT_TRUE(trigger->HasTurnOn());

  trigger->Flip();
  EXPECT_FALSE(trigger->CanTurnOn());
  Wait(2);
  trigger->TurnOn();
  Wait(1);
  trigger->TurnOff();
  // Now 2.5 s after TurnOn, so a delay that was not cancelled would have ended at 2 s. The
  // turn-off's own delay runs until 3 s and cannot be what makes the check pass.
  Wait(1.5f);
  EXPECT_FALSE(trigger->HasTurnOn());
}

TEST_F(ShellTest, EventNameKeepsOneShapeWhileAnyoneListens) {
  ZubEventCenter::AddListener("E", this, &ShellTest::HearText);
  // Passed as a std::string to match HearText's parameter. While that listener stays, a post with
  // no argument or with an int throws.
  ZubEventCenter::PostEvent("E", std::string("x"));
  EXPECT_THAT([] { ZubEventCenter::PostEvent("E"); },
              ThrowsMessage<Error>(HasSubstr("事件E包含着不同类型的委托")));
  EXPECT_THROW(ZubEventCenter::PostEvent("E", 1), Error);
  EXPECT_THROW(ZubEventCenter::AddListener("E", this, &ShellTest::Hear), Error);
  EXPECT_THROW(ZubEventCenter::RemoveListener("E", this, &ShellTest::Hear), Error);

  ZubEventCenter::RemoveListener("E", this, &ShellTest::HearText);
  // With its last listener gone the name has no shape, so an int is accepted and heard by nobody,
  // and Hear can then be added.
  ZubEventCenter::PostEvent("E", 1);
  ZubEventCenter::AddListener("E", this, &ShellTest::Hear);
  ZubEventCenter::PostEvent("E");
  EXPECT_EQ(heard, "x.");
}

TEST_F(ShellTest, SequenceRunsInTurnAndStopsAtTheFirstFailure) {
  // Answers requests inside the test, so the load fails with a known text and needs no server.
  Network::Replace([](const std::string&) { return HttpReply{.error = "refused"}; });
  auto both = std::make_shared<ParallelAction>();
  both->AddAction(std::make_shared<DelayAction>(1));
  // The two delays run side by side, so the step ends after the longer one, at 2 s and not at 3 s.
  // The checks at 1.9 s and 2.2 s enclose that moment.
  both->AddAction(std::make_shared<DelayAction>(2));
  auto sequence = std::make_shared<SequenceAction>();
  sequence->AddAction(std::move(both));
  sequence->AddAction(std::make_shared<LoadTextAction>("http://127.0.0.1/"));
  sequence->AddAction(std::make_shared<LogAction>("never", LogAction::ErrorType::Error));
  sequence->Start({this, &ShellTest::Hear}, {this, &ShellTest::HearText});
  // Gives up the test's own reference while the sequence runs. It must stay alive until it fails,
  // yet be released afterwards, which the expired pointer proves.
  const std::weak_ptr<NodeAction> watched = std::exchange(sequence, nullptr);

  const auto stopped = std::make_shared<DelayAction>(1);
  stopped->Start({this, &ShellTest::Hear});
  // Had it gone on, Hear would have added a dot at 1 s and the first check would not find an empty
  // text.
  stopped->Stop();
  Wait(1.9f);
  EXPECT_EQ(heard, "");
  Wait(0.3f);
  EXPECT_EQ(heard, "refused");
  EXPECT_TRUE(watched.expired());
}

// The text is passed by pointer, which the coroutine keeps across its wait, so the string must
// outlive the routine.
Routine Mark(std::string* marks, char mark) {
  co_await Seconds{1};
  *marks += mark;
}

TEST_F(ShellTest, HubStopsARoutineByItselfOrByItsHandle) {
  Routine byItself = Mark(&heard, 'a');
  // A routine that is moved into the hub still names the one that runs there.
  ZubFrameManager::StartOneRoutine(std::move(byItself));
  const RoutineHandle byHandle = ZubFrameManager::StartOneRoutine(Mark(&heard, 'b'));
  // Left running, to show that each stop ends one routine and not all of them.
  ZubFrameManager::StartOneRoutine(Mark(&heard, 'c'));
  ZubFrameManager::StopOneRoutine(byItself);  // NOLINT(bugprone-use-after-move)
  ZubFrameManager::StopOneRoutine(byHandle);
  Wait(1.1f);
  EXPECT_EQ(heard, "c");
}

TEST_F(ShellTest, DispatcherRunsFinishedTasksOnceInOrder) {
  const auto task = std::make_shared<MainThreadTask>([this] { heard += "t"; });
  MainThreadDispatcher::Instance()->AddThread(task);
  MainThreadDispatcher::Instance()->AddThread(task);
  MainThreadDispatcher::Instance()->RunAction([this] { heard += "1"; });
  MainThreadDispatcher::Instance()->RunAction([this] { heard += "2"; });
  // A frame with the task unfinished: its t has to wait until isFinish is set, though it was added
  // before both actions.
  Step();
  task->isFinish = true;
  // Two frames, so that a task added twice, or kept after it ran, would show a second t.
  Step(2);
  EXPECT_EQ(heard, "12t");
}

TEST_F(ShellTest, CheckPointTellsEachMarkedObjectOnce) {
  struct Marked : ZubObject {
    void OnCheckPointSaved() override { ++saves; }
    void OnCheckPointReset() override { ++resets; }
    int saves = 0, resets = 0;
  };
  const auto object = Make<Marked>(), gone = Make<Marked>();
  // One object is marked twice and another is destroyed before the save, so the list holds both a
  // duplicate and an entry whose object is gone.
  for (const auto& marked : {gone, object, object}) marked->CheckPointMarked();
  Destroy(gone);
  Step();
  CheckPointManager::getInstance().Saved(nullptr);
  CheckPointManager::getInstance().Reset();
  // No reset arrives, because saving has already used up the marks.
  EXPECT_EQ(std::pair(object->saves, object->resets), std::pair(1, 0));
}

// Slow to make, so that threads that come at once would make one each without a lock.
struct SlowToMake {
  SlowToMake() {
    ++made;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  static inline std::atomic<int> made = 0;
};

TEST(SingletonTest, ThreadsThatComeAtOnceShareTheOneInstance) {
  std::vector<const SlowToMake*> seen(4);
  {
    // Each jthread joins when the vector is destroyed at the end of this block, so all slots are
    // written before they are read.
    std::vector<std::jthread> threads;
    // Each thread writes a slot of its own and the vector keeps its size, so the slots need no
    // lock.
    for (auto& one : seen)
      threads.emplace_back([&one] { one = &Singleton<SlowToMake>::singleton(); });
  }
  EXPECT_EQ(SlowToMake::made, 1);
  EXPECT_THAT(seen, testing::Each(seen.front()));
}

TEST(ZubToolTest, AnglesCurvesAndTexts) {
  EXPECT_FLOAT_EQ(ZubTool::PointToAnger({0, 0}, {0, 1}), 270);
  EXPECT_FLOAT_EQ(ZubTool::PointToAnger({0, 0}, {0, -1}), 90);
  EXPECT_EQ(ZubTool::GetNearestRotation(10, 0), 0);
  // The second angle is moved by whole turns to lie nearest the first: -10 + 360 = 350.
  EXPECT_EQ(ZubTool::GetNearestRotation(350, -10), 350);
  // Bits count from 1, so bit 32 is the sign bit and makes the number negative.
  EXPECT_TRUE(ZubTool::BitAdd(0, 32) < 0 && ZubTool::BitCheck(1, 1));
  // Pads 7 to 007 but leaves 1234 uncut, though it is longer than the width.
  EXPECT_EQ(ZubTool::FixZero(7, 3) + ZubTool::FixZero(1234, 3), "0071234");

  const auto curve = ZubTool::ExchangeSmoothCurve({{0, 0}, {1, 5}, {2, 0}}, 2.5f);
  ASSERT_EQ(curve.size(), 6u);
  EXPECT_EQ(curve.back(), Vec2(2, 0));
  // Six points make five equal steps, so this one is at t = 0.2. The middle point only pulls the
  // curve: 2 * 0.2 * 0.8 * 5 = 1.6.
  EXPECT_FLOAT_EQ(curve[1].y, 1.6f);

  EXPECT_EQ(ZubTool::RemoveRichTags("<b><color=red>hi</color></b> <i>a b</i>"), "hi <i>a b</i>");
  EXPECT_EQ(ZubTool::RemoveRichTags("<x>a</^>"), "<x>a</^>");
}

TEST_F(ShellTest, WithoutTheKitsSettingsTheLogicModuleSaysSoAndStartsNoKit) {
  const Ref<Object> dark = Object::Create("Dark");
  const Ref<LogicModule> module = Object::Create("Modules")->Add<LogicModule>();
  module->canvasDark = dark;
  module->OnInitHandle();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("项目未设置AntiSetting"));
  EXPECT_FALSE(AntiAddictionSystem::IsBusy());
  EXPECT_TRUE(dark->ActiveSelf()) << "nothing follows a kit that did not start";
}

}  // namespace
}  // namespace game
