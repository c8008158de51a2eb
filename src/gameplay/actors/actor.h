// Characters: skeletons that choose their animation from a set of state bits.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_name.h"
#include "gameplay/actors/depth_sorting.h"
#include "sound/area_type.h"

namespace engine {
class SkeletonAsset;
}

namespace game {

class BaseFSMState;
class FSMControll;
class SKAnimCtl;
enum class ZubDirection;

// Number n is bit n - 1 of the state set.
struct ActorState {
  static constexpr int none = 0, walking = 1, action = 2, doInvaild = 3, bagOpen = 4, bagClose = 5;
};

class AnimationObject : public SKDepthChild {
 public:
  // False, with the callback dropped, when that animation is current already.
  bool PlayAnimation(const std::string& name, bool loop, Callback<> complete = {});
  static bool PlayAnimation(SKAnimCtl* ctl, const std::string& name, bool loop,
                            Callback<> complete = {});
  void ReloadAnimation() { ReloadAnimation(skAnimCtl.get()); }
  void ReloadAnimation(const SkeletonAsset& data) { ReloadAnimation(skAnimCtl.get(), data); }
  static void ReloadAnimation(SKAnimCtl* ctl);
  static void ReloadAnimation(SKAnimCtl* ctl, const SkeletonAsset& data);
  void CleanAnimations() { CleanAnimations(skAnimCtl.get()); }
  static void CleanAnimations(SKAnimCtl* ctl);
  void UpdateAnimationImmediately() { UpdateAnimationImmediately(skAnimCtl.get()); }
  static void UpdateAnimationImmediately(SKAnimCtl* ctl);
  virtual float Height() const;

  void UpdateByState() { UpdateAnimation(); }
  void AddState(int state);
  bool HasState(int state) const;
  void RemoveState(int state, bool refreshNow = true);
  void CleanState() { actorState = 0; }

  // The floor surfaces it stands on.
  void EnterArea(AreaType type);
  void ExitArea(AreaType type);
  bool IsInArea(AreaType type) const;
  void CleanAreaState() { areaState = 0; }

 protected:
  void OnCreate() override;
  void OnTeardownHandle() override;
  virtual void UpdateAnimation() {}
  virtual void OnEnterAreaHandle(AreaType type) {}
  virtual void OnExitAreaHandle(AreaType type) {}
  virtual void OnAreaChangeHandle() {}

  std::shared_ptr<SKAnimCtl> skAnimCtl;
  int actorState = 0;
  int areaState = 0;
};

// Owns a state machine, and faces left or right by the sign of its x scale.
class Actor : public AnimationObject {
 public:
  static void Describe(Type<Actor>& type);

  // Up and down face left.
  void ChangeFace(ZubDirection direction);
  void ChangeFaceBy(Vec2 to);
  void ChangeRoleSize(float size);
  virtual int FaceDir() const { return faceDir; }

  void ChangeFSMState(Ref<BaseFSMState> state);
  Ref<BaseFSMState> CurrentFSMState() const;
  void PlayInvialdAnimFinish() { RemoveState(ActorState::doInvaild); }

  AnimationName walk, idle, doInvaildAnim, bagOpenAnim;
  Ref<FSMControll> stateMechine;
  float roleSize = 1;
  int faceDir = 1;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void FixedUpdate() override;
  void UpdateAnimation() override { ChooseAnimation(walk, idle); }
  // True when the choice was the idle one.
  bool ChooseAnimation(const std::string& walkName, const std::string& idleName);
};

// A character that scene data places and scripts.
class NPC : public Component {
 public:
  static void Describe(Type<NPC>& type);

  void TalkTo() {}
  void HideSelf() { Owner().SetActive(false); }
};

}  // namespace game
