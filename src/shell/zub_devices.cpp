// What the facade knows of the pointer and hands to the sound layer.
#include "engine/platform/device.h"
#include "engine/ui/event_camera.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {

bool Zub::IsRightMouseTouch() { return EventCamera::TouchId() == Pointer::kRightMouse; }

bool Zub::IsMiddleMouseTouch() { return EventCamera::TouchId() == Pointer::kMiddleMouse; }

void Zub::CheckAndHoverTarget(Ref<Object> object) {
  if (!Device::IsMobile()) ZubTool::HoverObject(object);
}

void Zub::SetMusicVolume(float volume) { AudioCtrl::SetMusicVolume(volume * 100); }

void Zub::SetAudioVolume(float volume) {
  AudioCtrl::SetSoundVolume(volume * 100);
  AudioCtrl::SetVoiceVolume(volume * 100);
}

}  // namespace game
