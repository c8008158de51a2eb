/*
 * Polls the keys on each update and turns fresh presses into panel calls or screenshot routines.
 */
#include "startup/dev/dev_keys.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "startup/dev/screen_capute.h"
#include "startup/dev/test_gui.h"

namespace game {

void DevKeys::Update() {
  // Only a rise since the previous state counts: 0 to 1 fires, while 1 to 1, a held stick, does
  // not.
  const bool stickPressed = Input::Controls().Value(PadControl::RightStickButton) >
                            Input::PreviousControls().Value(PadControl::RightStickButton);
  if (Input::KeyDown(Key::F1) || stickPressed) TestGUI::ShowOrUnExpand();
  if (Input::KeyDown(Key::F11)) StartRoutine(ScreenCapute_WENLO::SaveTexture(Camera::Main()));
  if (Input::KeyDown(Key::F12)) StartRoutine(ScreenCapute_WENLO::CaptureScreenshot(Camera::Main()));
}

}  // namespace game
