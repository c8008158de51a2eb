// The pause button of the in-level page. It flies out before the pause window opens, and back in
// once that is gone.
#pragma once

#include "gameplay/skeletons/skeleton_button.h"

namespace game {

class BackAnimButton : public SkeletonButton {
 public:
  static void Describe(Type<BackAnimButton>& type);

  void OnClickBack();

  AnimationName flyOutAnim, flyInAnim, emptyAnim;

 protected:
  void OnStart() override;

 private:
  void OnWindowStateHandle();
  void FlyOutFinish();
  void FlyInFinish();
};

}  // namespace game
