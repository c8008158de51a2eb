// A sprite in the world that fingers press, with a sound, triggers and an event for each phase.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/picture.h"
#include "input_ui/finger_input.h"

namespace engine {
class Sprite;
}

namespace game {

class TriggerObject;

class ZubButton : public ZubInput {
 public:
  static void Describe(Type<ZubButton>& type);

  bool IsTapDown() const { return isTapDown; }
  void UpdateBtnState(bool isDown);
  // Looks pressed for a moment, and sets nothing off.
  void JokeTapDown();

  CallbackList<> On_DownHandle, On_UpHandle, On_ClickHandle;
  Picture normal, down;
  std::vector<Ref<TriggerObject>> downTriggers, upTriggers, clickTriggers;
  AudioClip downAudio, upAudio, tapAudio;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnTapDown(Vec2 fingerPos) override;
  void OnTapUp(Vec2 fingerPos, float timeHeldDown) override;
  void OnTapClick(Vec2 fingerPos, int tapCount) override;

 private:
  Routine PlayTapState();

  Ref<Sprite> sp;
  bool isTapDown = false;
  RoutineHandle tapState_;
};

}  // namespace game
