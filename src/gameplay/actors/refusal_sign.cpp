/*
 * Links a skeleton's refuse event to the bubble through the shared On_Refusing list, so neither
 * side needs a reference to the other.
 */
#include "gameplay/actors/refusal_sign.h"

namespace game {

void RefusalSign::Describe(Type<RefusalSign>& type) {
  type.Extends<BaseObject>()
      .Field("skAnim", &RefusalSign::skAnim)
      .Field("animation", &RefusalSign::animation);
}

void RefusalSign::OnCreate() {
  if (!skAnim) skAnim = Get<Skeleton>();
}

// A second refusal while the bubble is up raises it afresh.
void RefusalSign::Show() {
  if (skAnim) skAnim->SetAnimation(0, animation, false);
}

void RefusalCue::Describe(Type<RefusalCue>& type) {
  type.Extends<BaseObject>().Field("skAnim", &RefusalCue::skAnim);
}

void RefusalCue::OnCreate() {
  if (!skAnim) skAnim = Get<Skeleton>();
}

void RefusalCue::OnActivateHandle() {
  // Before the start, OnStart adds the handler; later activations add it here, since deactivation
  // removed it. Adding it in both places the first time would raise each refusal twice.
  if (isStarted) Listen();
}

void RefusalCue::OnDeactivateHandle() {
  if (skAnim) skAnim->onEvent.RemoveAll(this);
}

void RefusalCue::Listen() {
  if (skAnim) skAnim->onEvent.Add(this, &RefusalCue::OnEvent);
}

void RefusalCue::OnEvent(const TrackEntry& /*entry*/, const std::string& event) {
  if (event == "refuse") RefusalSign::On_Refusing().Raise();
}

}  // namespace game
