/*
 * Shows a pressed or normal picture and answers down, up and click with a sound, triggers and a
 * callback, in that order. `UpdateBtnState` keeps `isTapDown` and the picture together.
 * `JokeTapDown` plays only the look of a press.
 */
#include "input_ui/widgets/zub_button.h"

#include "engine/render/sprite.h"
#include "shell/base/trigger_object.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

constexpr float kJokeSeconds = 0.2f;

}  // namespace

void ZubButton::Describe(Type<ZubButton>& type) {
  type.Extends<ZubInput>()
      .Field("normal", &ZubButton::normal)
      .Field("down", &ZubButton::down)
      .Field("downTriggers", &ZubButton::downTriggers)
      .Field("upTriggers", &ZubButton::upTriggers)
      .Field("clickTriggers", &ZubButton::clickTriggers)
      .Field("downAudio", &ZubButton::downAudio)
      .Field("upAudio", &ZubButton::upAudio)
      .Field("tapAudio", &ZubButton::tapAudio)
      .Method("JokeTapDown", &ZubButton::JokeTapDown);
}

void ZubButton::OnCreate() {
  ZubInput::OnCreate();
  sp = Get<Sprite>();
  UpdateBtnState(false);
}

void ZubButton::OnActivateHandle() {
  ZubInput::OnActivateHandle();
  // A button disabled while it was down would otherwise come back looking pressed.
  UpdateBtnState(false);
}

void ZubButton::UpdateBtnState(bool isDown) {
  isTapDown = isDown;
  // The sprite is optional; without one only the flag changes.
  if (sp) sp->picture = isDown ? down : normal;
}

void ZubButton::OnTapDown(Vec2 fingerPos) {
  ZubTool::PlayAudio(downAudio);
  UpdateBtnState(true);
  ZubTool::TurnTriggers(downTriggers, true);
  On_DownHandle.Raise();
}

void ZubButton::OnTapUp(Vec2 fingerPos, float timeHeldDown) {
  ZubTool::PlayAudio(upAudio);
  UpdateBtnState(false);
  ZubTool::TurnTriggers(upTriggers, true);
  On_UpHandle.Raise();
}

void ZubButton::OnTapClick(Vec2 fingerPos, int tapCount) {
  ZubTool::PlayAudio(tapAudio);
  ZubTool::TurnTriggers(clickTriggers, true);
  On_ClickHandle.Raise();
}

void ZubButton::JokeTapDown() {
  // Stops an earlier run, which would end the new press early: started again after 0.15 seconds,
  // the button would come up 0.05 seconds later.
  tapState_.Stop();
  tapState_ = StartRoutine(PlayTapState());
}

Routine ZubButton::PlayTapState() {
  UpdateBtnState(true);
  co_await Seconds{kJokeSeconds};
  UpdateBtnState(false);
}

}  // namespace game
