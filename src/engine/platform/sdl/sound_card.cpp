/*
 * Opens the default sound device and lets SDL's audio thread pull stereo float samples through
 * `fill_` until the object is destroyed.
 */
#include "engine/platform/sound_card.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SoundCard> SoundCard::Open(int rate, Fill fill) {
  std::unique_ptr<SoundCard> card(new SoundCard(std::move(fill)));
  SDL_AudioSpec format{};
  format.freq = rate;
  format.format = AUDIO_F32SYS;
  format.channels = 2;
  format.samples = 1024;
  // SDL keeps this raw pointer; moving the unique_ptr leaves the object where it is.
  format.userdata = card.get();
  format.callback = [](void* self, Uint8* bytes, int size) {
    static_cast<SoundCard*>(self)->fill_(
        {reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
  };

  card->started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (card->started_) card->device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // Zero is never an opened device. Returning here destroys the card, which undoes an init that
  // did succeed.
  if (card->device_ == 0) {
    Log::Warning("没有声音设备，游戏将静音：{}", SDL_GetError());
    return nullptr;
  }
  // Devices open paused, so the callback starts running here.
  SDL_PauseAudioDevice(card->device_, 0);
  return card;
}

SoundCard::~SoundCard() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundCard::Lost() const { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

}  // namespace engine
