#include "gameplay/scripts/level30.h"

#include "gameplay/skeletons/skeleton_triggers.h"

namespace game {

void PlayAnim_Level30::Describe(Type<PlayAnim_Level30>& type) {
  type.Extends<BaseObject>()
      .Field("skAnimTriggrs", &PlayAnim_Level30::skAnimTriggrs)
      .Field("skAnim", &PlayAnim_Level30::skAnim)
      .Field("normal1", &PlayAnim_Level30::normal1)
      .Field("normal2", &PlayAnim_Level30::normal2)
      .Method("PlayAnim1", &PlayAnim_Level30::PlayAnim1)
      .Method("PlayAnim2", &PlayAnim_Level30::PlayAnim2)
      .Method("PlayAnim3", &PlayAnim_Level30::PlayAnim3);
}

void PlayAnim_Level30::Play(size_t trigger, const std::string& animation, Callback<> next) {
  // A trigger does not play what is current, so the same name could not follow itself.
  skAnim->SetAnimationName("");
  skAnimTriggrs.at(trigger)->PlayAnimation(animation, false, std::move(next));
}

}  // namespace game
