/*
 * Keeps two bit sets, actor states and floor areas, and turns changes in them into animations and
 * subclass hooks. A changed state bit normally leads to the virtual UpdateAnimation, where a fixed
 * priority picks one animation for skAnimCtl to play. An Actor also passes its start and frame
 * updates to its state machine. Facing and size share the x scale, so roleSize holds the size and
 * faceDir the sign.
 */
#include "gameplay/actors/actor.h"

#include <cmath>
#include <utility>

#include "engine/animation/skeleton.h"
#include "gameplay/actors/state_machine.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "input_ui/navigation.h"
#include "shell/util/zub_tool.h"

namespace game {

void AnimationObject::OnCreate() {
  SKDepthChild::OnCreate();
  // The base call has filled in skAnim by now. With no skeleton there is no controller, and the
  // animation calls below do nothing.
  if (skAnim) skAnimCtl = std::make_shared<SKAnimCtl>(skAnim);
}

void AnimationObject::OnTeardownHandle() {
  if (skAnimCtl) skAnimCtl->Destroy();
}

bool AnimationObject::PlayAnimation(const std::string& name, bool loop, Callback<> complete) {
  return PlayAnimation(skAnimCtl.get(), name, loop, std::move(complete));
}

bool AnimationObject::PlayAnimation(SKAnimCtl* ctl, const std::string& name, bool loop,
                                    Callback<> complete) {
  return ctl && ctl->PlayIfDifferent(name, loop, std::move(complete));
}

void AnimationObject::ReloadAnimation(SKAnimCtl* ctl) {
  if (ctl) ctl->Reset();
}

void AnimationObject::ReloadAnimation(SKAnimCtl* ctl, const SkeletonAsset& data) {
  if (ctl) ctl->Reset(data);
}

void AnimationObject::CleanAnimations(SKAnimCtl* ctl) {
  if (ctl) ctl->ClearTracks();
}

void AnimationObject::UpdateAnimationImmediately(SKAnimCtl* ctl) {
  if (ctl) ctl->UpdateImmediately();
}

float AnimationObject::Height() const { return skAnim ? skAnim->WorldBounds().Size().y : 1; }

bool AnimationObject::HasState(int state) const { return ZubTool::BitCheck(actorState, state); }

// States are numbers, not masks: adding doInvaild (3, bit 2) to walking (1, bit 0) gives the set
// 5. A state already present returns early, so the animation is not chosen again.
void AnimationObject::AddState(int state) {
  if (HasState(state)) return;
  actorState = ZubTool::BitAdd(actorState, state);
  UpdateAnimation();
}

// With refreshNow false the bit goes but the old animation stays until something else calls
// UpdateAnimation.
void AnimationObject::RemoveState(int state, bool refreshNow) {
  if (!HasState(state)) return;
  actorState = ZubTool::BitDel(actorState, state);
  if (refreshNow) UpdateAnimation();
}

bool AnimationObject::IsInArea(AreaType type) const {
  return ZubTool::BitCheck(areaState, static_cast<int>(type));
}

void AnimationObject::EnterArea(AreaType type) {
  if (IsInArea(type)) return;
  // The bit changes before the hooks run, so they see the new set through IsInArea. ExitArea keeps
  // the same order.
  areaState = ZubTool::BitAdd(areaState, static_cast<int>(type));
  OnEnterAreaHandle(type);
  OnAreaChangeHandle();
}

void AnimationObject::ExitArea(AreaType type) {
  if (!IsInArea(type)) return;
  areaState = ZubTool::BitDel(areaState, static_cast<int>(type));
  OnExitAreaHandle(type);
  OnAreaChangeHandle();
}

void Actor::Describe(Type<Actor>& type) {
  type.Extends<AnimationObject>()
      .Field("walk", &Actor::walk)
      .Field("idle", &Actor::idle)
      .Field("doInvaildAnim", &Actor::doInvaildAnim)
      .Field("bagOpenAnim", &Actor::bagOpenAnim)
      .Field("stateMechine", &Actor::stateMechine)
      .Field("faceDir", &Actor::faceDir)
      .Method("ChangeFace", &Actor::ChangeFace);
}

void Actor::OnCreate() {
  AnimationObject::OnCreate();
  if (!stateMechine) stateMechine = Get<FSMControll>();
  if (stateMechine) stateMechine->target = this;
  // Read before ChangeFace first writes the scale, since from then on x also carries the facing.
  roleSize = Owner().LocalScale().x;
  UpdateAnimation();
}

void Actor::OnStart() {
  if (stateMechine) stateMechine->Enter();
}

void Actor::Update() {
  if (stateMechine) stateMechine->Excute();
}

void Actor::FixedUpdate() {
  if (stateMechine) stateMechine->FixedExcute();
}

// The order of the tests is the priority: walking hides a refusal, and a refusal hides the open
// bag. The refusal plays once, and its end removes doInvaild, which chooses again among the states
// that remain. Choosing it again while it plays keeps the first callback.
bool Actor::ChooseAnimation(const std::string& walkName, const std::string& idleName) {
  if (HasState(ActorState::walking)) {
    PlayAnimation(walkName, true);
  } else if (HasState(ActorState::doInvaild)) {
    PlayAnimation(doInvaildAnim, false, {this, &Actor::PlayInvialdAnimFinish});
  } else if (HasState(ActorState::bagOpen)) {
    PlayAnimation(bagOpenAnim, true);
  } else {
    PlayAnimation(idleName, true);
    return true;
  }
  return false;
}

void Actor::ChangeFace(ZubDirection direction) {
  if (direction == ZubDirection::none) return;
  faceDir = direction == ZubDirection::right ? 1 : -1;
  const Vec3 scale = Owner().LocalScale();
  // Size 0.8 facing left gives x = -0.8; y and z stay as they are.
  Owner().SetLocalScale({roleSize * static_cast<float>(faceDir), scale.y, scale.z});
}

void Actor::ChangeFaceBy(Vec2 to) {
  const float ahead = to.x - Owner().Position().x;
  // A target almost straight above or below leaves the facing alone: 0.005 to the right turns
  // nobody.
  if (std::abs(ahead) > 0.01f) ChangeFace(ahead > 0 ? ZubDirection::right : ZubDirection::left);
}

// Stores the size so that a later ChangeFace keeps it. Size 0.5 facing left gives x = -0.5 and y =
// 0.5.
void Actor::ChangeRoleSize(float size) {
  roleSize = size;
  Owner().SetLocalScale({size * static_cast<float>(faceDir), size, Owner().LocalScale().z});
}

// A null state is passed on too; Role::StopWalking uses it to leave the walking state.
void Actor::ChangeFSMState(Ref<BaseFSMState> state) {
  if (stateMechine) stateMechine->ChangeState(state);
}

Ref<BaseFSMState> Actor::CurrentFSMState() const {
  return stateMechine ? stateMechine->CurrentState() : nullptr;
}

void NPC::Describe(Type<NPC>& type) {
  type.Extends<Component>().Method("TalkTo", &NPC::TalkTo).Method("HideSelf", &NPC::HideSelf);
}

}  // namespace game
