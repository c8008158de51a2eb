/*
 * Loads small scenes written as YAML text, steps the engine and compares what happened with an
 * expected list. Spy writes "object.hook" into a shared list of notes at each life-cycle hook, and
 * Ear does so for a bell raised by hand. TakeNotes joins and empties that list, so an expectation
 * covers what came since the last call, and tests call it once more just to drop notes they don't
 * care about. Mistakes in scene text or messages are read through TakeErrors instead.
 */
#include "support/scene_test.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/strings.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

PerRun<std::vector<std::string>> notes;

// The exchange leaves an empty list behind, so reading is also clearing.
std::string TakeNotes() { return Join(std::exchange(notes(), {}), " "); }

ENGINE_ENUM(Mood, calm, cross);

struct Link {
  static void Describe(Type<Link>& type) { type.Field("to", &Link::to); }
  Ref<Object> to;
};

class Spy : public Component {
 public:
  static void Describe(Type<Spy>& type) {
    type.Extends<Component>()
        .Field("number", &Spy::number)
        .Field("mood", &Spy::mood)
        .Field("other", &Spy::other)
        .Field("links", &Spy::links)
        .Field("onCreate", &Spy::onCreate)
        .Field("handlers", &Spy::handlers)
        .Method("Ping", &Spy::Ping)
        .Method("Meet", &Spy::Meet);
  }

  void Ping() { Note("ping"); }
  // Uses `spy` unchecked: the messages test passes a null reference on purpose and expects an
  // error about it.
  void Meet(Ref<Spy> spy, int value) { spy->number = value; }

  int number = 0;
  Mood mood = Mood::calm;
  Ref<Spy> other;
  std::vector<Link> links;
  HandlerList onCreate, handlers;
  std::map<std::string, std::function<void()>> after;  // By the name of the hook.

 private:
  // The note goes in before the hook's action runs, so whatever the action causes is listed after
  // it. The `contains` check matters because `after[what]` would otherwise insert an empty
  // function, and calling that throws.
  void Note(const char* what) {
    notes().push_back(Owner().Name() + "." + what);
    if (after.contains(what)) after[what]();
  }
  // Handlers run after the note, which lets a scene switch its object off in the middle of
  // creation, as Shy does.
  void WhenCreated() override {
    Note("create");
    onCreate.Execute();
  }
  void WhenEnabled() override { Note("enable"); }
  void WhenStarted() override { Note("start"); }
  void WhenDisabled() override { Note("disable"); }
  void WhenDestroyed() override { Note("destroy"); }
};

PerRun<CallbackList<int>> bell;

// Hears the bell by a method and by a function while it is enabled, and always by what it added
// as it was created.
class Ear : public Component {
 public:
  static void Describe(Type<Ear>& type) { type.Extends<Component>(); }

 private:
  void WhenCreated() override {
    // Tied to the component and not to its being enabled, so it is heard while Ear is disabled and
    // stops once Ear is destroyed.
    bell().Add(this, [](int) { notes().push_back("always"); });
  }
  void WhenEnabled() override {
    ListenWhileEnabled(bell(), &Ear::Ring);
    ListenWhileEnabled(bell(), [](int) { notes().push_back("function"); });
  }
  void Ring(int times) { notes().push_back("ring" + std::to_string(times)); }
};

class SceneTreeTest : public SceneTest {
 protected:
  SceneTreeTest() {
    types.Add<Spy>();
    types.Add<Ear>();
  }
  static Ref<Spy> SpyAt(const std::string& path) { return At(path)->Get<Spy>(); }
};

TEST_F(SceneTreeTest, LifeCycleRunsInOrder) {
  Scenes::OnLoaded().Add([](const std::string&) { notes().push_back("loaded"); });
  Load(R"(
- { name: A, Spy: ~, children: [{ name: Asleep, active: false, Spy: ~ }] }
- { name: Shy, Spy: { onCreate: self.SetActive(false) } }
- { name: Off, Spy: { enabled: false } })");
  // Asleep is inactive and gets no hook at all. Shy turns itself off while being created, so
  // neither enable nor start follows. Off is created though its component is disabled. Start comes
  // after the loaded callback.
  EXPECT_EQ(TakeNotes(), "A.create A.enable Shy.create Off.create loaded A.start");

  // Activation creates and enables at once, without a step; start waits for the next one.
  At("A/Asleep")->SetActive(true);
  EXPECT_EQ(TakeNotes(), "Asleep.create Asleep.enable");
  const Ref<Object> doomed = At("A");
  Destroy(doomed);
  // Destroy only marks the object: the reference holds until the step ends.
  EXPECT_TRUE(doomed);
  Step();
  // The pending start still comes first. Then the whole tree is disabled before any of it is
  // destroyed, parents ahead of children.
  EXPECT_EQ(TakeNotes(), "Asleep.start A.disable Asleep.disable A.destroy Asleep.destroy");
  EXPECT_FALSE(doomed);
}

TEST_F(SceneTreeTest, WhatListensWhileEnabledStopsAtEachDisableAndComesBackOnce) {
  Load("- { name: E, Ear: ~ }");
  const Ref<Ear> ear = At("E")->Get<Ear>();
  const auto ring = [](int times) {
    bell().Raise(times);
    return TakeNotes();
  };
  EXPECT_EQ(ring(1), "always ring1 function");
  ear->SetEnabled(false);
  EXPECT_EQ(ring(2), "always");
  ear->SetEnabled(true);
  EXPECT_EQ(ring(3), "always ring3 function");
  At("E")->SetActive(false);
  EXPECT_EQ(ring(4), "always");
  At("E")->SetActive(true);
  EXPECT_EQ(ring(5), "always ring5 function");
  Destroy(At("E"));
  Step();
  EXPECT_EQ(ring(6), "");
}

// Each hook in turn rearranges the very objects that the engine is walking through.
TEST_F(SceneTreeTest, AnyHookMayAddInstanceReparentDeactivateAndDestroy) {
  for (const std::string hook : {"create", "enable", "start", "disable", "destroy"}) {
    SCOPED_TRACE(hook);
    Load(R"(
- { name: Stamp, Spy: ~ }
- name: Nest
  active: false
  children: [{ name: A, Spy: ~ }, { name: Moved, Spy: ~ }, { name: Hidden, Spy: ~ }, { name: Doomed, Spy: ~ }])");
    const Ref<Object> nest = At("Nest"), stamp = At("Stamp"), meddler = At("Nest/A");
    const Ref<Object> moved = At("Nest/Moved"), hidden = At("Nest/Hidden"),
                      doomed = At("Nest/Doomed");
    // Only A's first Spy holds this action. The Spy it adds has an empty `after`, so its own hooks
    // leave notes and do not set off another round.
    meddler->Get<Spy>()->after[hook] = [&] {
      meddler->Add<Spy>();
      for (int i = 0; i < 20; ++i) Instantiate(stamp, nest);
      moved->SetParent(stamp);
      hidden->SetActive(false);
      Destroy(doomed);
    };
    TakeNotes();
    nest->SetActive(true);
    Step();
    // Brings on the disable and destroy hooks. Two steps follow, so that copies made as late as
    // the destroy hook still get to start.
    Destroy(meddler);
    Step(2);

    const auto count = [](const char* note) {
      return std::count(notes().begin(), notes().end(), note);
    };
    // The original Stamp started during Load and its notes were dropped, so these are the 20
    // copies, which keep its name.
    EXPECT_EQ(count("Stamp.start"), 20);
    EXPECT_EQ(count("Moved.start"), 1);
    // Compared with each other and not with a fixed number, since the hook decides whether Hidden
    // was enabled before it was switched off.
    EXPECT_EQ(count("Hidden.enable"), count("Hidden.disable"));
    EXPECT_EQ(count("Doomed.create"), count("Doomed.destroy"));
    EXPECT_EQ(count("A.create"), count("A.destroy"));
    EXPECT_FALSE(meddler || doomed);
    // Of the four children A, Moved and Doomed are gone; Hidden and the 20 copies make 21.
    EXPECT_EQ(nest->ChildCount(), 21);
  }
}

TEST_F(SceneTreeTest, HeldLoadWaitsAndSparesWhatPersists) {
  Load("[{ name: Old, Spy: ~ }, { name: Kept, children: [{ name: Child, Spy: ~ }] }]");
  At("Kept")->KeepAcrossScenes();
  Content::MountText("Stages/Next.scene.yaml", "[{ name: New, Spy: ~ }]");
  const auto load = Scenes::LoadInBackground("Next");
  load->SetAllowActivation(false);
  TakeNotes();
  Step(3);
  EXPECT_FALSE(load->IsDone() || At("New"));

  load->SetAllowActivation(true);
  Step();
  // The old scene is gone before the new one is created, and Child has no note because Kept
  // carried it over untouched.
  EXPECT_EQ(TakeNotes(), "Old.disable Old.destroy New.create New.enable New.start");
  EXPECT_TRUE(load->IsDone() && At("Kept/Child"));
}

TEST_F(SceneTreeTest, FailedLoadLeavesTheOldScene) {
  Load("[{ name: Old }]");
  Content::MountText("Stages/Broken.scene.yaml", "- { name: [");
  // One name has nothing behind it, one leads by a relative path back to the scene already loaded,
  // and one is found but does not parse. A failed load also counts as done, so waiting for it
  // ends.
  for (const char* name : {"Missing", "../Stages/Test", "Broken"}) {
    const auto load = Scenes::Load(name);
    Step();
    EXPECT_TRUE(load->IsDone() && load->Failed() && At("Old")) << name;
    EXPECT_THAT(TakeErrors().back(), HasSubstr(name));
  }
}

TEST_F(SceneTreeTest, CloneRemapsOnlyItsInnerReferences) {
  Load(R"(
- { name: Outside, Spy: ~ }
- name: Original
  Spy: { number: 3, other: Outside, links: { to: Inner }, handlers: ['self.Meet(Inner, 9)'] }
  children: [{ name: Inner, Spy: ~ }])");
  // The copy is placed inside the very tree being copied, so it must not end up copying itself.
  const Ref<Object> clone = Instantiate(At("Original"), At("Original/Inner"));
  const Ref<Spy> spy = clone->Get<Spy>();
  EXPECT_EQ(spy->number, 3);
  // Outside is not part of the copied tree, so the reference stays; Inner is, so the link leads to
  // the copy's own Inner. The handler's argument is remapped too, which is why the original Inner
  // keeps 0.
  EXPECT_TRUE(spy->other == SpyAt("Outside"));
  EXPECT_TRUE(spy->links[0].to == clone->Find("Inner"));
  spy->handlers.Execute();
  EXPECT_EQ(clone->Find("Inner")->Get<Spy>()->number, 9);
  EXPECT_EQ(SpyAt("Original/Inner")->number, 0);
}

TEST_F(SceneTreeTest, TemplatesTakeParametersOverridesAndRepeats) {
  Content::MountText("Box.yaml", R"(
params: { size: required, then: [], lid: ~ }
Spy: { number: $size, mood: cross, other: Core, handlers: [self.Ping, $then...] }
children:
  - { name: Core, Spy: { number: 1 } }
  - { name: "Lid${lid}", if: $lid })");
  Load(R"(
- { name: "Box${index}", each: [{ n: 5 }, { n: 6, top: X }, { n: 7 }], at: [1, 0], step: [2, -3], columns: 2,
    use: Box, with: { size: $n, lid: $top, then: [Core.Ping] },
    Spy: { mood: calm }, children: [{ name: Core, Spy: { number: $index } }, { name: Extra }] })");
  EXPECT_EQ(SpyAt("Box1")->number, 6);
  // The fields given beside `use` are merged over the template's: mood changes, while number still
  // comes from `$size`.
  EXPECT_EQ(SpyAt("Box1")->mood, Mood::calm);
  EXPECT_EQ(SpyAt("Box2")->other->number, 2);
  EXPECT_TRUE(At("Box1/LidX") && At("Box1/Extra"));
  // Core and Extra. This entry has no `top`, so `lid` is null and `if` leaves the Lid out.
  EXPECT_EQ(At("Box0")->ChildCount(), 2);
  // Two columns: Box1 is one step right, 1 + 2 = 3. Box2 starts the next row, back at x 1 and down
  // by 3.
  EXPECT_EQ(At("Box1")->Position(), Vec3(3, 0, 0));
  EXPECT_EQ(At("Box2")->Position(), Vec3(1, -3, 0));
  TakeNotes();
  SpyAt("Box0")->handlers.Execute();
  // `$then...` splices the passed list in after self.Ping.
  EXPECT_EQ(TakeNotes(), "Box0.ping Core.ping");
}

TEST_F(SceneTreeTest, EveryMistakeIsOneErrorWithItsLine) {
  Content::MountText("Needy.yaml", "params: { size: required }");
  const std::pair<const char*, const char*> cases[] = {
      {"Spyy: ~", "没有类 Spyy"},
      {"Spy: { numbr: 1 }", "没有字段“numbr”"},
      {"Spy: { number: 1.5 }", "应为整数"},
      {"Spy: { mood: glad }", "Mood 没有成员 'glad'"},
      {"Spy: { other: Nobody }", "没有对象“Nobody”"},
      {"Spy: { links: { to: Twin } }", "可能是"},
      {"Spy: { other: Plain }", "不是 Spy"},
      {"Spy: { handlers: self.Pong }", "没有对象响应"},
      {"Spy: { handlers: self.Ping(1) }", "需要 0 个参数"},
      {"Spy: { handlers: 'self.Meet(self, x)' }", "应为整数"},
      {"Spy: { number: $size }", "没有指明参数"},
      {"att: [1, 2]", "没有“att”"},
      {"at: [1, two]", "应为[x, y]"},
      {"layer: Nowhere", "未声明层“Nowhere”"},
      {"use: Needy", "需要参数“size”"},
      {"use: ../Needy", "没有模板"},
  };
  for (const auto& [line, message] : cases) {
    Load(fmt::format("- [{{ name: Plain }}, {{ name: Twin }}, {{ name: Twin }}]\n- {}", line));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("Stages/Test.scene.yaml:2: "), HasSubstr(message))));
    EXPECT_TRUE(At("Plain"));
  }

  Content::MountText("Loop.yaml", "children:\n  - use: Loop");
  Load("- use: Loop");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Loop.yaml:2: 模板互相引用")));
}

TEST_F(SceneTreeTest, TimersOutliveDeactivationButNotTheirOwner) {
  Load("[{ name: A, Spy: ~ }, { name: B, Spy: ~ }, { name: C, Spy: ~ }]");
  // A second timer for the same method adds to the first and does not replace it, so A pings
  // twice. CancelTimer removes both of C's.
  for (const char* name : {"A", "A", "B", "C", "C"}) SpyAt(name)->StartTimer("Ping", 1);
  At("A")->SetActive(false);
  Destroy(At("B"));
  SpyAt("C")->CancelTimer("Ping");
  SpyAt("C")->RepeatTimer("Ping", 1.5f, 0.5f);
  // One step short of the second, as 60 steps make one.
  Step(59);
  TakeNotes();
  Step();
  EXPECT_EQ(TakeNotes(), "A.ping A.ping");
  Wait(1);
  // The repeating timer fires at 1.5 and again at 2.0.
  EXPECT_EQ(TakeNotes(), "C.ping C.ping");
}

TEST_F(SceneTreeTest, MessagesReachActiveObjectsAndCheckTheirArguments) {
  Load(
      "[{ name: A, Spy: ~, children: [{ name: B, Spy: ~ }, { name: C, active: false, Spy: ~ }] }]");
  TakeNotes();
  At("A/B")->SendUp("Ping", {"surplus"});
  At("A")->SendDown("Ping");
  // Up from B reaches B, then A, and the surplus argument is dropped. Down from A reaches A, then
  // B, and passes over the inactive C.
  EXPECT_EQ(TakeNotes(), "B.ping A.ping A.ping B.ping");
  EXPECT_FALSE(At("A")->Send("Unheard"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // An Object is no Spy, so the argument is refused; a null Spy has the right type and fails when
  // Meet uses it.
  At("A")->Send("Meet", {At("A"), 1});
  At("A")->Send("Meet", {Ref<Spy>(), 1});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("收到了错误的参数"), HasSubstr("使用了空引用")));
}

TEST_F(SceneTreeTest, TransformsNestMirrorAndKeepTheirPlace) {
  Load(
      "[{ name: A, at: [1, 0, 2], scale: [-2, 2], angle: 90, children: [{ name: B, at: [1, 0, 1] "
      "}] }]");
  const Ref<Object> child = At("A/B");
  // B's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (1, 0) to (1,
  // -2). Depths add: 2 + 1.
  EXPECT_LT(Distance(child->Position(), Vec3(1, -2, 3)), 1e-5);
  At("A")->SetLocalPosition({});
  child->SetParent(nullptr);
  // With A at the origin B stands at (0, -2, 1), and leaving its parent keeps that place as its
  // local one.
  EXPECT_LT(Distance(child->LocalPosition(), Vec3(0, -2, 1)), 1e-5);
  EXPECT_EQ(child->LocalScale(), Vec3(-2, 2, 1));
}

}  // namespace
}  // namespace engine
