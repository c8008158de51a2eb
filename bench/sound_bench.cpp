#include <benchmark/benchmark.h>

#include "engine/scene/runtime.h"
#include "sound/audio_ctrl.h"
#include "support/built_content.h"

namespace game {
namespace {

// The whole start of the sound layer, with all 41 banks.
void SoundStartUp(benchmark::State& state) {
  Log::SetEcho(false);
  const TypeRegistry types;
  for (auto _ : state) {
    const Runtime runtime(types);
    MountBuiltContent();
    Audio::SetOutput(SoundOutput::Manual);
    AudioCtrl::Init();
  }
}
BENCHMARK(SoundStartUp)->Unit(benchmark::kMillisecond);

// One second of a busy room: music, its air and the radio.
void MixOneSecond(benchmark::State& state) {
  Log::SetEcho(false);
  const TypeRegistry types;
  const Runtime runtime(types);
  MountBuiltContent();
  Audio::SetOutput(SoundOutput::Manual);
  AudioCtrl::Init();
  AudioCtrl::SetState("Music", "Wander");
  AudioCtrl::PlaySound("Amb_Level11");
  AudioCtrl::PlaySound("Radio_Play");
  std::vector<float> second(2 * 44100);
  for (auto _ : state) Audio::Mix(second);
}
BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
