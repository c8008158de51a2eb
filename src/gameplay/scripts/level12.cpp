/*
 * Changes a room after a hat is taken. One script makes the hat's slot transparent in a main
 * skeleton and in others; the second writes new animation names into two clips and a trigger.
 * Neither starts an animation itself.
 */
#include "gameplay/scripts/level12.h"

#include "gameplay/actions/action_clips.h"
#include "gameplay/skeletons/skeleton_triggers.h"

namespace game {

void HatControl_Level12::Describe(Type<HatControl_Level12>& type) {
  type.Extends<BaseObject>()
      .Field("skAnim", &HatControl_Level12::skAnim)
      .Field("otherSkAnims", &HatControl_Level12::otherSkAnims)
      .Field("hatSlot", &HatControl_Level12::hatSlot)
      .Method("HideHat", &HatControl_Level12::HideHat);
}

void HatControl_Level12::HideHat() {
  const auto hide = [this](Skeleton& skeleton) {
    Skeleton::Slot* slot = skeleton.FindSlot(hatSlot);
    // Only the alpha changes, so the slot keeps its tint and whatever is attached to it.
    if (slot) slot->color.a = 0;
    return slot != nullptr;
  };
  for (const Ref<Skeleton>& other : otherSkAnims) hide(*other);
  // The others are done first, so a main skeleton without the slot does not keep the hat visible
  // on them. Only its lack is logged.
  if (!hide(*skAnim)) Log::Error("{} 没有插槽“{}”", skAnim->Owner().Path(), hatSlot);
}

void HasPickHat_Level12::Describe(Type<HasPickHat_Level12>& type) {
  using Self = HasPickHat_Level12;
  type.Extends<BaseObject>()
      .Field("skAnimIn", &Self::skAnimIn)
      .Field("skAnimEnviroment", &Self::skAnimEnviroment)
      .Field("skAnimOut", &Self::skAnimOut)
      .Field("skAnim1", &Self::skAnim1)
      .Field("skAnim2", &Self::skAnim2)
      .Field("skAnim4", &Self::skAnim4)
      .Field("skAnim5", &Self::skAnim5)
      .Field("skAnim6", &Self::skAnim6)
      .Field("skAnimTrigger", &Self::skAnimTrigger)
      .Field("animActionClipIn", &Self::animActionClipIn)
      .Field("animActionClipOut", &Self::animActionClipOut)
      .Method("ChangeState", &Self::ChangeState);
}

void HasPickHat_Level12::ChangeState() {
  // These are plain assignments, so a second call with the same fields changes nothing more.
  animActionClipIn->action = skAnim1;
  animActionClipOut->action = skAnim6;
  skAnimTrigger->turnOn = skAnim4;
  skAnimTrigger->turnOff = skAnim5;
}

}  // namespace game
