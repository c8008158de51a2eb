/*
 * Runs the audio engine on small banks and measures the sound that comes out: its level,
 * brightness, balance and peak. The AudioTest constructor mounts the built content, lays a test
 * bank and a damaged clip over it, and chooses manual output before Start. With that output a test
 * draws the sound itself through Hear, and Level first skips a moment so that changes can settle.
 * The last test switches to the card output, which goes through SDL.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/clip.h"
#include "engine/audio/sound_check.h"
#include "engine/audio/types.h"
#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/clock.h"
#include "support/built_content.h"
#include "support/recording.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Hum is a steady low tone, and Radio_Static a steady hiss.
constexpr const char* kBank = R"(
events:
  Tone: { play: Ambiences/Hum, loop: true }
  Follower: { loop: true, by: Music, fade: 0.2, cases: { Title: Ambiences/Hum, Home: Puzzles/Radio_Static } }
  Tuned: { play: Ambiences/Hum, loop: true, parameter: FM, curve: [[10, 0], [30, 1]] }
  Tap: Effects/Click
  Loud: { play: Effects/Thunder, volume: 40 }
  Broken: Broken
  Absent: Absent
)";

class AudioTest : public SceneTest {
 protected:
  AudioTest() {
    Content::Mount(BuildFolder() + "/content");
    Content::MountText("Banks/Test.bank.yaml", kBank);
    Content::MountText("Sounds/Broken.ogg", "OggS and then nothing of the kind");
    Audio::SetOutput(SoundOutput::Manual);
    Audio::Start();
    Audio::LoadBank("Init");
    Audio::LoadBank("Test");
    Audio::Register(speaker, "Speaker");
  }
  static Recording Hear(float seconds) {
    Recording recording;
    recording.Extend(seconds);
    return recording;
  }
  // Once changes of level have settled.
  static float Level() {
    Hear(0.02f);
    return Hear(0.1f).Level();
  }

  Ref<Object> speaker = Object::Create("Speaker");
};

TEST_F(AudioTest, AStopFadesOverItsTime) {
  Audio::Post("Tone", speaker);
  const float full = Level();
  Audio::Execute(EventAction::Stop, "Tone", speaker, 1000, FadeCurve::Linear);
  for (int tenth = 0; tenth < 10; ++tenth) {
    // Each recording averages a tenth of the linear fade. The first runs from 1 down to 0.9 and so
    // averages 0.95, the last from 0.1 to 0 and averages 0.05.
    EXPECT_NEAR(Hear(0.1f).Level() / full, 0.95 - 0.1 * tenth, 0.04);
  }
  EXPECT_EQ(Level(), 0);
}

TEST_F(AudioTest, StatesParametersAndPlacesChangeWhatIsHeard) {
  Audio::Post("Follower", speaker);
  EXPECT_EQ(Level(), 0) << "the first state has no clip";
  Audio::SetState("Music", "Title");
  // Longer than the event's fade of 0.2 seconds, so that the clip left behind is no longer in the
  // measurement.
  Hear(0.3f);
  EXPECT_LT(Hear(0.1f).Brightness(), 600);
  Audio::SetState("Music", "Home");
  Hear(0.3f);
  EXPECT_GT(Hear(0.1f).Brightness(), 1500);
  Audio::StopAll(speaker);

  Audio::Post("Tuned", speaker);
  EXPECT_EQ(Level(), 0);
  Audio::SetParameter("FM", 99);
  const float full = Level();
  // The curve runs from silence at 10 to full level at 30. 99 lies beyond its end and counts as
  // full, and 20 is halfway, hence 0.5.
  Audio::SetParameter("FM", 20, speaker);
  EXPECT_NEAR(Level() / full, 0.5, 0.03);

  Audio::SetPosition(speaker, {8, 0, 0}, {0, 0, 1}, {0, 1, 0});
  // Called for its delay alone, so that the move has settled before the recording starts.
  Level();
  const Recording placed = Hear(0.1f);
  EXPECT_GT(placed.Level(1), 1.5 * placed.Level(0));
}

TEST_F(AudioTest, TheSumNeverClips) {
  Audio::Post("Loud", speaker);
  // A volume of 40 drives the mix to its ceiling, which is held at 0.95, a little below full
  // scale.
  EXPECT_NEAR(Hear(1).Peak(), 0.95, 0.001);
}

TEST_F(AudioTest, ABankLastsUntilItsLastUnload) {
  // The constructor has loaded this bank once already, so it now takes two unloads to let it go.
  // The second also silences the Tone that is playing, and after it the event is unknown.
  Audio::LoadBank("Test", BankMedia::OnDemand);
  Audio::Post("Tone", speaker);
  Audio::UnloadBank("Test");
  EXPECT_GT(Level(), 0);
  Audio::UnloadBank("Test");
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(Audio::Post("Tone", speaker), 0u);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("事件 Tone")));
}

TEST_F(AudioTest, WhatIsMissingOrDamagedCostsOneErrorLine) {
  // A null object or one that was never registered gets 0 and, as the exact list below shows, no
  // error line.
  EXPECT_EQ(Audio::Post("Tap", nullptr), 0u);
  EXPECT_EQ(Audio::Post("Tap", Object::Create("Unregistered")), 0u);
  Audio::LoadBank("Nowhere");
  // Three rounds show that each fault is logged once. FromNowhere adds no line beside that of the
  // bank that failed to load. The absent clip is reported before the broken one, although Broken
  // is posted first.
  for (int i = 0; i < 3; ++i) {
    for (const char* event : {"Broken", "Absent", "FromNowhere"}) Audio::Post(event, speaker);
    Wait(0.1f);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere.bank"), HasSubstr("Absent.ogg"),
                                        HasSubstr("Broken.ogg")));

  // Damage in the middle shows only once the loop gets there.
  std::string bytes = Content::Read("Sounds/Ambiences/Hum.ogg").value();
  // Overwrites 64 bytes without changing the length, so the clip still opens and plays up to the
  // damage.
  bytes.replace(bytes.size() / 2, 64, 64, 'x');
  Content::MountText("Sounds/Ambiences/Hum.ogg", bytes);
  Audio::Post("Tone", speaker);
  Hear(6);
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hum.ogg")));
  // The damaged clip must not silence the other events.
  Audio::Post("Tap", speaker);
  EXPECT_GT(Hear(0.1f).Level(), 0.01);
}

TEST_F(AudioTest, TheContentCheckFindsNamesThatNoBankHolds) {
  RegisterAudio(types);
  Content::MountText("Banks/Test.bank.yaml", "events:\n  Click: Effects/Click");
  Content::MountText(
      "Banks/Bad.bank.yaml",
      "events:\n  A: { play: Nothing, bus: Tram }\n  B: { play: Broken, parameter: FM }");
  // Makes sure that the built list is filled and that its lines end with the event's name, as
  // those mounted in its place do.
  ASSERT_THAT(Content::Read("Banks/posted-by-code.txt").value(), HasSubstr(" UI_Bag_Close\n"));
  // Click is in the Test bank mounted above and Clack is in none, so Clack is the one to be
  // reported, with the file and number from its line.
  Content::MountText("Banks/posted-by-code.txt", "src/a.cpp 7 Click\nsrc/a.cpp 9 Clack\n");
  CheckSoundContent();
  Load("- { name: A, SoundState: { data: Music/Polka } }");
  // Other errors may be logged as well, so these five need only be among them.
  EXPECT_THAT(TakeErrors(),
              testing::IsSupersetOf({HasSubstr("Bad.bank.yaml:2: 没有声音库包含辅助总线"),
                                     HasSubstr("Bad.bank.yaml:2: 没有声音片段"),
                                     HasSubstr("Bad.bank.yaml:3: `parameter` 与 `curve`"),
                                     HasSubstr("src/a.cpp:9: 没有声音库包含事件“Clack”"),
                                     HasSubstr("Test.scene.yaml:1: 没有声音库包含状态")}));
}

TEST_F(AudioTest, LoopsHaveNoSeam) {
  for (const char* name : {"Ambiences/Hum", "Ambiences/Clock", "Puzzles/Radio_Whistle"}) {
    const auto clip = std::make_shared<Clip>();
    clip->bytes = Content::Read(Clip::PathOf(name)).value();
    const auto stream = ClipStream::Open(clip, false);
    StereoFrame first, last, next;
    stream->Next(first);
    float largestStep = 0;
    // last moves on only after a successful Next, so it ends up holding the final frame. The jump
    // from there back to the first frame may be at most a quarter larger than the largest step
    // within the clip.
    for (last = first; stream->Next(next); last = next) {
      largestStep = std::max(largestStep, std::abs(next.left - last.left));
    }
    EXPECT_LE(std::abs(first.left - last.left), 1.25 * largestStep) << name;
  }
}

TEST_F(AudioTest, TheSoundCardGetsTheMixAndWithoutOneAllIsSilent) {
  const TempFolder temp;
  const std::string file = temp.Path() + "/card.raw";
  // SDL's disk driver writes the mix to a file in place of a card. Both variables have to be set
  // before SetOutput opens the device.
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  Audio::SetOutput(SoundOutput::Card);
  Audio::Post("Tone", speaker);
  Recording card;
  // The sound is written in real time, so the growing file is read again until something is
  // audible, for about ten seconds at most.
  for (int tries = 0; tries < 500 && card.Peak() < 0.01; ++tries) {
    RealTime::Sleep(0.02);
    const std::string bytes = Files::Read(file);
    // The division drops an incomplete float at the end, which a read in the middle of a write can
    // leave.
    card.samples.resize(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), card.samples.size() * sizeof(float),
                reinterpret_cast<char*>(card.samples.data()));
  }
  EXPECT_GT(card.Peak(), 0.01);

  int warnings = 0;
  Tracked listener;
  Log::Hook().Add(&listener, [&](LogLevel level, const std::string&) {
    warnings += level == LogLevel::Warning;
  });
  // SDL has no driver of this name, so no device opens. Posting still returns an id, and five
  // frames bring one warning, not one each.
  setenv("SDL_AUDIODRIVER", "none-at-all", 1);
  Audio::SetOutput(SoundOutput::Card);
  EXPECT_NE(Audio::Post("Tap", speaker), 0u);
  Step(5);
  EXPECT_EQ(warnings, 1);

  // SDL gives a device up when a write to it fails.
  setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  Audio::SetOutput(SoundOutput::Card);
  EXPECT_EQ(warnings, 1);
  for (int tries = 0; tries < 500 && warnings == 1; ++tries) {
    RealTime::Sleep(0.02);
    Step();
  }
  EXPECT_NE(Audio::Post("Tap", speaker), 0u);
  Step(5);
  EXPECT_EQ(warnings, 2);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
