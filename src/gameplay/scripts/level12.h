// Room 12: what changes once the cuckoo's hat has been taken.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "shell/base/base_object.h"

namespace game {

class AnimationActionClip;
class SKAnimTrigger;

class HatControl_Level12 : public BaseObject {
 public:
  static void Describe(Type<HatControl_Level12>& type);

  void HideHat();

  Ref<Skeleton> skAnim;
  std::vector<Ref<Skeleton>> otherSkAnims;  // These need not have the slot.
  std::string hatSlot;
};

class HasPickHat_Level12 : public BaseObject {
 public:
  static void Describe(Type<HasPickHat_Level12>& type);

  void ChangeState();

  Ref<Skeleton> skAnimIn, skAnimEnviroment, skAnimOut;  // These and `skAnim2` only annotate.
  std::string skAnim1, skAnim2, skAnim6;                // 1 is for the clip in, 6 for the clip out.
  std::string skAnim4, skAnim5;                         // For the trigger's on and off.
  Ref<SKAnimTrigger> skAnimTrigger;
  Ref<AnimationActionClip> animActionClipIn, animActionClipOut;
};

}  // namespace game
