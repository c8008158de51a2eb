// The whole game, played by script steps and listened to.
#include <gtest/gtest.h>

#include "playtest/player.h"
#include "sound/audio_ctrl.h"
#include "support/recording.h"

namespace game {
namespace {

class MixedOutputTest : public testing::Test, public Tracked {
 protected:
  MixedOutputTest() {
    player_.Do("given level 1");
    player_.Do("given language zh_CN");  // The health advice comes before any sound.
    player_.Do("wait 0");
    Audio::SetOutput(SoundOutput::Manual);
    // Each drawn frame adds its own length of sound, so the recording keeps pace with the script's
    // steps.
    Frame::On(Phase::Draw).Add(this, [this] { heard_.Extend(play::Player::kFrame); });
    // Also empties the recording, so no test measures sounds from the start of the game.
    Hear({"until page Menu", "wait 2"});
  }
  // Returns everything since the previous call and leaves the recording empty, so a call whose
  // result is dropped serves to skip sound.
  Recording Hear(std::initializer_list<const char*> steps) {
    for (const char* step : steps) player_.Do(step);
    EXPECT_LT(heard_.Peak(), 0.9f) << "the limiter should have nothing to do";
    return std::exchange(heard_, {});
  }

 private:
  play::Player player_{{}};
  Recording heard_;
};

TEST_F(MixedOutputTest, TheTitleHasMusicAndEachSliderSilencesItsOwnBus) {
  const auto hearEffect = [this] {
    // Called only once the music is silent, so the level measured is that of the effect alone.
    AudioCtrl::PlaySound("Machine_Start");
    return Hear({"wait 1.6"}).Level();
  };
  EXPECT_GT(Hear({"wait 1"}).Level(), 0.02);
  Hear({"click @Settings", "wait 0.4", "drag @Music/Knob 960,100", "wait 3"});
  EXPECT_EQ(Hear({"wait 0.5"}).Peak(), 0);
  const float effect = hearEffect();
  EXPECT_GT(effect, 0.02);
  Hear({"click @Sound/Level", "wait 0.5"});
  // A ratio of two recordings of one effect, so its own loudness does not matter.
  EXPECT_NEAR(hearEffect() / effect, 0.25, 0.03);
  Hear({"drag @Sound/Knob 960,100", "wait 0.1"});
  EXPECT_EQ(hearEffect(), 0);
  Hear({"drag @Music/Knob 960,1000"});
  EXPECT_GT(Hear({"wait 1"}).Level(), 0.02);
}

TEST_F(MixedOutputTest, FootstepsChangeWithTheFloor) {
  Hear({"click @Continue", "until control", "walk 640,945"});
  // Silences the music and the room, which would otherwise hide the footsteps.
  AudioCtrl::PlaySound("Stop_All_Sound");
  Hear({"wait 1"});
  const Recording rug = Hear({"stick left 1 0 0.5"});
  // The steps on the way to the other floor are recorded and dropped here.
  Hear({"walk 540,1030", "wait 0.5"});
  const Recording boards = Hear({"stick left -1 0 0.5"});
  EXPECT_GT(rug.Peak(), 0.05);
  EXPECT_GT(boards.Peak(), 0.05);
  EXPECT_GT(boards.Brightness(), 1.6 * rug.Brightness());
}

}  // namespace
}  // namespace game
