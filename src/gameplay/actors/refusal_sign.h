// Pim's crossed bubble. It rises when a skeleton that plays his refusal reaches its `refuse` event,
// his own or a stand-in's, and stays up a little after it: players glance back at Pim about a
// second after a try.
#pragma once

#include "engine/animation/animation_name.h"
#include "engine/animation/skeleton.h"
#include "shell/base/base_object.h"

namespace game {

// On the bubble, which hangs on the hero so that it stays where he is while a stand-in acts for
// him.
class RefusalSign : public BaseObject {
 public:
  static void Describe(Type<RefusalSign>& type);
  static inline PerRun<CallbackList<>> On_Refusing;

  void Show();

  Ref<Skeleton> skAnim;  // None is the one on its own object.
  AnimationName animation = "crossed";

 protected:
  void OnCreate() override;
  void OnActivateHandle() override { ListenWhileEnabled(On_Refusing(), &RefusalSign::Show); }
};

// On a skeleton that plays Pim's refusal.
class RefusalCue : public BaseObject {
 public:
  static void Describe(Type<RefusalCue>& type);

  Ref<Skeleton> skAnim;  // None is the one on its own object.

 protected:
  void OnCreate() override;
  void OnStart() override { Listen(); }
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void Listen();
  void OnEvent(const TrackEntry& entry, const std::string& event);
};

}  // namespace game
