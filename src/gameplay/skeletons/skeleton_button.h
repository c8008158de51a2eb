// A button of the interface that is drawn by a skeleton.
#pragma once

#include <memory>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "input_ui/widgets/click_area.h"

namespace game {

class SkeletonButton : public ClickArea {
 public:
  static void Describe(Type<SkeletonButton>& type);

  void OnHover(bool isOver) override;
  void PlayHoverAnim();
  void PlayHoverBackAnim();
  void PlayNormalAnim();
  // Shows a short hover, for a press that came from a key or a pad.
  void FakeHover();

  // Never while a level loads.
  bool CanControl() const;
  void SetCanControl(bool can) { canControl = can; }

  Ref<Skeleton> skAnim;
  AnimationName normalAnim, hoverAnim, hoverBackAnim;

 protected:
  void OnCreate() override;

  std::unique_ptr<SKAnimCtl> skAnimCtl;
  bool canControl = true;

 private:
  Routine HoverBriefly();

  RoutineHandle fakeHover_;
};

}  // namespace game
