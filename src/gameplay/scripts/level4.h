// Room 4: the remote control on its table, which blinks only with a battery in it.
#pragma once

#include <memory>

#include "engine/animation/animation_name.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "shell/base/base_object.h"

namespace game {

class telecontrol_box_level4 : public BaseObject {
 public:
  static void Describe(Type<telecontrol_box_level4>& type);

  void PlayState();

  Ref<Skeleton> skAnim;
  AnimationName normal, button;

 protected:
  void OnActivateHandle() override;

 private:
  void PlayNormal() { skAnimCtl->PlayAnimation(normal, false); }

  std::unique_ptr<SKAnimCtl> skAnimCtl;
};

}  // namespace game
