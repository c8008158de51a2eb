/*
 * Plays the sound components in small scenes and judges them in two ways: by the names of the
 * events they post, and by measuring the mixed output. The fixture registers the component
 * classes, mounts the built content and starts the audio layer, after which each test loads its
 * objects from a short text. Hear moves the scene and the mixer on together, so a change in the
 * scene can be found again at a known time in the sound. Taking the posted events or a recording
 * starts a new one, so each check covers only what happened since the last.
 */
#include "data/player/serialize_manager.h"
#include "engine/animation/types.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/bank.h"
#include "engine/audio/types.h"
#include "engine/physics/types.h"
#include "engine/ui/controls.h"
#include "engine/ui/types.h"
#include "input_ui/widgets/progress_bar.h"
#include "input_ui/widgets/types.h"
#include "sound/audio_ctrl.h"
#include "sound/audio_manager.h"
#include "sound/scene_music.h"
#include "sound/types.h"
#include "support/built_content.h"
#include "support/recording.h"
#include "support/scene_test.h"

namespace game::Sonaril {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundComponentsTest : public SceneTest {
 protected:
  SoundComponentsTest() {
    for (const auto add : {RegisterAnimation, RegisterAudio, RegisterPhysics, RegisterUi,
                           RegisterGameWidgets, RegisterSound})
      add(types);
    MountBuiltContent();
    // Sound is then mixed only when a recording asks for it, so the results do not depend on real
    // time.
    Audio::SetOutput(SoundOutput::Manual);
    // Added before Init, because Init itself posts Music_Play and the tests count on seeing it.
    Audio::OnPosted().Add(this, [this](const std::string& event) { posted_.push_back(event); });
    AudioCtrl::Init();
  }
  std::vector<std::string> TakePosted() { return std::exchange(posted_, {}); }
  Recording Hear(float seconds) {
    Recording recording;
    // One frame of the scene for each 1/60 s of sound, which is 735 samples a side. Rounding keeps
    // a product such as 0.1f * 60 from losing a frame.
    for (int i = RoundToInt(seconds * 60); i > 0; --i) {
      Step();
      recording.Extend(1 / 60.f);
    }
    return recording;
  }

 private:
  std::vector<std::string> posted_;
};

TEST_F(SoundComponentsTest, TheLayerStartsOnceAndRefusesWhatIsEmpty) {
  EXPECT_TRUE(AudioCtrl::Init());
  EXPECT_EQ(AudioCtrl::PlaySound(""), 0u);
  EXPECT_EQ(AudioCtrl::PlaySound("Click", Object::Create("Unregistered")), 0u);
  EXPECT_EQ(AudioCtrl::StopSound("Click", nullptr), SoundResult::Fail);
  // One Music_Play only: the second Init reports success without starting the music again, and the
  // refused sounds post nothing.
  EXPECT_THAT(TakePosted(), ElementsAre("Music_Play"));
  AudioCtrl::SetMusicVolume(150);
  EXPECT_EQ(Audio::Parameter("Music_Volume"), 100);
}

// Every room's bank is loaded at start, found by its name in the content, in the rooms' order.
TEST_F(SoundComponentsTest, TheRoomsBanksAreTheContentsLevelBanksByNumber) {
  // Only Level followed by nothing but digits is a room. Sorting is by number, since by text
  // Level10 would come before Level2.
  EXPECT_THAT(RoomBanks({"Init", "Level10", "Level2", "LevelStory1", "Level1", "LevelEnd",
                         "Level3a", "Level", "Level-4"}),
              ElementsAre("Level1", "Level2", "Level10"));
  const std::vector<std::string> rooms = RoomBanks(SoundBank::Names());
  // Without this an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(rooms.empty());
  // Unloading succeeds only for a bank that is loaded, which is how the loading at start is
  // proved.
  for (const std::string& room : rooms) EXPECT_EQ(Audio::UnloadBank(room), SoundResult::Success);
}

TEST_F(SoundComponentsTest, HandlersActOnceForEachEnableAndDisable) {
  Load(R"(
- name: Fan
  EffectSound: { enables: { audioEvent: Loop_Hum, stop: true, transitionDuration: 0.5 }, disables: Click }
  MenuSound: { Opens: Pop }
- { name: Box, Toggle: {}, ToggleSound: { audioEvents: Toggle_Off } })");
  EXPECT_THAT(TakePosted(), ElementsAre("Music_Play", "Loop_Hum", "Pop"));
  Hear(1);
  At("Fan")->SetActive(false);
  Hear(0.3f);
  // Between 0.3 s and 0.4 s after the disable the hum is still fading, as its transition takes 0.5
  // s.
  EXPECT_GT(Hear(0.1f).Level(), 0.002);
  Hear(0.15f);
  // Starts 0.55 s after the disable, just past the end of the fade.
  EXPECT_EQ(Hear(0.1f).Peak(), 0);
  At("Fan")->SetActive(true);
  Destroy(At("Fan"));
  Step();
  // The first Click comes from the disable, the next two events from the enable, and the last
  // Click from destroying the object while it was enabled.
  EXPECT_THAT(TakePosted(), ElementsAre("Click", "Loop_Hum", "Pop", "Click"));

  At("Box")->Get<Toggle>()->SetOn(true);
  At("Box")->Get<Toggle>()->SetOn(false);
  EXPECT_THAT(TakePosted(), ElementsAre("Toggle_Off"));
}

TEST_F(SoundComponentsTest, ADraggedSliderSoundsItsDirection) {
  Load(R"(
- name: Fader
  ZubUISlider: { thumb: Thumb, background: Track }
  SliderSound: { ValueUpEvent: Pop, ValueDownEvent: Click, DragEndEvent: Toggle_Off }
  children: [{ name: Track, BoxCollider: { size: [4, 1] } }, { name: Thumb }])");
  // Drops what was posted before the drag, such as the Music_Play from the fixture.
  TakePosted();
  ZubUISlider& slider = *At("Fader")->Get<ZubUISlider>();
  // Up, up, unchanged, down: the repeated 0.5 must be silent, so four steps give only three
  // sounds.
  for (const float value : {0.2f, 0.5f, 0.5f, 0.3f}) {
    slider.SetValue(value);
    slider.ExcuteDragStartEvent();
  }
  slider.ExcuteDragEndEvent();
  EXPECT_THAT(TakePosted(), ElementsAre("Pop", "Pop", "Click", "Toggle_Off"));
}

TEST_F(SoundComponentsTest, EmittersAreHeardFromTheListenersPlaceAndEchoInZones) {
  Load(R"(
- { name: Ears, at: [8, 0], DefaultAudioListener: {} }
- { name: Cave, at: [-20, 0], BoxCollider: { size: 4 }, SoundZone: { auxBus: Cavern, level: 0.8 } }
- { name: Bat, at: [4, 0], Body: {}, CircleCollider: {}, AnimationSound: {} })");
  const auto click = [this] {
    // Lets the scene take in a moved or destroyed object before the sound starts.
    Hear(0.1f);
    AudioCtrl::PlaySound("Click", At("Bat"));
    return Hear(0.2f);
  };
  Recording heard = click();
  // Bat at 4 lies to the left of Ears at 8, so side 0 is louder. Once Ears is gone the same place
  // is heard from the other side.
  EXPECT_GT(heard.Level(0), 1.2 * heard.Level(1));
  Destroy(At("Ears"));
  heard = click();
  EXPECT_GT(heard.Level(1), 1.2 * heard.Level(0));
  // Shows that the click is over after 0.2 s outside a zone, so whatever is heard that late inside
  // Cave is its echo.
  EXPECT_EQ(Hear(0.3f).Peak(), 0);

  At("Bat")->SetPosition({-20, 0, 0});
  click();
  EXPECT_GT(Hear(0.3f).Peak(), 0.02);
}

TEST_F(SoundComponentsTest, AnEchoFadesAlongAPortal) {
  Load(R"(
- { name: Cave, at: [-20, 0], BoxCollider: { size: 4 }, SoundZone: { auxBus: Cavern, level: 0.8 } }
- { name: Mouth, BoxCollider: { size: 10 }, SoundPortal: { left: Cave } }
- { name: Bat, Body: {}, CircleCollider: {}, AnimationSound: {} })");
  const auto echoAt = [this](float x) {
    At("Bat")->SetPosition({x, 0, 0});
    // A long pause, so that the echo of the call before does not add to this one.
    Hear(3);
    AudioCtrl::PlaySound("Click", At("Bat"));
    // Skips the click itself; only what rings on after it is measured.
    Hear(0.2f);
    return Hear(0.3f).Peak();
  };
  // Mouth reaches from -5 to 5 with Cave on its left, so -4 is a tenth of the way through and 4 is
  // nine tenths.
  const float inner = echoAt(-4), outer = echoAt(4);
  EXPECT_GT(outer, 0);
  EXPECT_GT(inner, 3 * outer);
}

TEST_F(SoundComponentsTest, APlainSourceSoundsWhileItIsEnabled) {
  Load("- { name: Bell, AudioSource: { clip: Effects/Gong, loop: true, playOnEnable: true } }");
  EXPECT_GT(Hear(0.3f).Level(), 0.002);
  At("Bell")->SetActive(false);
  Hear(0.1f);
  EXPECT_EQ(Hear(0.1f).Peak(), 0);
}

TEST_F(SoundComponentsTest, TheRadioClearsTowardsItsStation) {
  AudioCtrl::PlaySound("Radio_Play");
  Hear(0.4f);
  const float noise = Hear(0.5f).Brightness();
  AudioCtrl::SetRTPCValue("FM", 78.9f);
  // Noise is rich in high frequencies, so a lower brightness means that less of it is left.
  EXPECT_LT(Hear(1).Brightness(), 0.7 * noise);
}

TEST_F(SoundComponentsTest, TheAlbumChoosesTheMusicAndAShortListKeepsIt) {
  Load(R"(
- name: Room
  active: false
  SoundState: {}
  SceneMusicControl:
    sceneMusicState: self
    phopieceMusicState: [Music/Wander, Music/Remember, Music/Closer, Music/Home])");
  SceneMusicControl& control = *At("Room")->Get<SceneMusicControl>();
  // The counts stand on both sides of each border: 0 gives the first state, 1 to 8 the second, 9
  // to 17 the third, and 18 the last.
  const std::pair<int, const char*> cases[] = {{0, "Wander"}, {1, "Remember"}, {8, "Remember"},
                                               {9, "Closer"}, {17, "Closer"},  {18, "Home"}};
  for (const auto& [photos, state] : cases) {
    control.PhotoUnlockedPagesPlayMusic(photos);
    EXPECT_THAT(control.sceneMusicState->data.text, HasSubstr(state)) << photos;
  }
  EXPECT_EQ(Hear(0.2f).Peak(), 0) << "the state waits for the next enable";
  // The list has four states, numbered from 0, so 4 is one past the end. It is reported and the
  // state chosen before stays.
  control.SetDate(4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("第 4 个音乐状态")));
  EXPECT_EQ(control.sceneMusicState->data.text, "Music/Home");
}

TEST_F(SoundComponentsTest, APlainMusicSourceTakesTheMusicVolumeWhenItStartsAndAtEachEnable) {
  // Set before the load, since the source takes its volume as it starts: 0.8 * 0.5 = 0.4.
  SerializeManager::SetMusicVolume(0.8f);
  Load("- { name: Tune, AudioSource: { clip: Effects/Gong }, MusicVolFix: { ratio: 0.5 } }");
  const Ref<AudioSource> source = At("Tune")->Get<AudioSource>();
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
  SerializeManager::SetMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f) << "nothing tells it of a change";
  At("Tune")->SetActive(false);
  At("Tune")->SetActive(true);
  EXPECT_FLOAT_EQ(source->Volume(), 0.1f);
}

}  // namespace
}  // namespace game::Sonaril
