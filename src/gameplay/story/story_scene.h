// The page over a story level: a skip button that any key or tap brings up for a moment.
#pragma once

#include "shell/screens/zub_screen.h"

namespace engine {
class Anchor;
}

namespace game {

class StoryScene : public ZubScene {
 public:
  static void Describe(Type<StoryScene>& type);
  static inline PerRun<CallbackList<>> On_SkipHandle;

  void OnGestureFingerTap(int finger, Vec2 pos, int tapCount) { ShowSkipBtn(); }
  // Does not prolong a button that is shown already.
  void ShowSkipBtn();
  void CloseSkipBtn();
  void ClickSkipBtn();
  void SkipStory() { On_SkipHandle().Raise(); }

  Ref<Object> skipObj;
  float delayClose = 3;
  Ref<Anchor> anchorRect;

 protected:
  void OnStart() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnShowed() override;
  void OnClosing() override;
  void OnButtonHandle(ButtonType type) override;

 private:
  bool isSkipBtnShow = false;
};

}  // namespace game
