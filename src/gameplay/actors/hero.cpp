/*
 * Turns the facade's requests into walks and refusals, and looks after the hero's size, idle
 * variety and footstep sound. Requests to walk, stop or refuse are checked against the held clip
 * or the right to control before they act. UpdateAnimation records in isIdle whether the idle
 * animation was chosen, and Update then watches the clock for the next variant.
 */
#include "gameplay/actors/hero.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "gameplay/actors/walking_states.h"
#include "shell/zub.h"
#include "sound/audio_ctrl.h"

namespace game {
namespace {

// Each axis is judged alone and not rescaled: 0.2 becomes 0, while 0.3 passes unchanged.
float OutsideDeadZone(float axis) { return std::abs(axis) < 0.3f ? 0 : axis; }

}  // namespace

void HeroSizeControl::Describe(Type<HeroSizeControl>& type) {
  type.Extends<BaseObject>()
      .Field("pointMin", &HeroSizeControl::pointMin)
      .Field("pointMax", &HeroSizeControl::pointMax)
      .Field("minSize", &HeroSizeControl::minSize)
      .Field("maxSize", &HeroSizeControl::maxSize);
}

// Expects pointMin to be the higher point. With the lines at 4 and -4 and sizes 0.5 to 1, height 0
// is halfway and gives 0.75. Heights beyond the lines are clamped, and equal lines return early to
// avoid dividing by zero.
float HeroSizeControl::GetRealSize(Vec3 pos) const {
  const float far = pointMin->Position().y;
  const float near = pointMax->Position().y;
  if (far == near) return maxSize;
  const float y = std::max(near, std::min(far, pos.y));
  return Lerp(minSize, maxSize, std::abs(far - y) / std::abs(near - far));
}

void Hero::Describe(Type<Hero>& type) {
  type.Extends<Role>()
      .Field("defaultArea", &Hero::defaultArea)
      .Field("normalIdles", &Hero::normalIdles)
      .Field("endingIdles", &Hero::endingIdles)
      .Field("endingWalk", &Hero::endingWalk)
      .Field("endingIdle", &Hero::endingIdle)
      .Field("idleSapceTimeRange", &Hero::idleSapceTimeRange);
}

void Hero::OnStart() {
  Role::OnStart();
  OnAreaChangeHandle();  // Or the room's own floor would be heard only after leaving a rug.
}

void Hero::OnActivateHandle() {
  Role::OnActivateHandle();
  ListenWhileEnabled(Zub::On_MoveToHandle(), &Hero::OnMoveToHandle);
  ListenWhileEnabled(Zub::On_PlayActionHandle(), &Hero::OnPlayActionHandle);
  ListenWhileEnabled(Zub::On_StopWakingHandle(), &Hero::OnStopWalkingHandle);
  ListenWhileEnabled(Zub::On_MoveAxisHandle(), &Hero::MoveDirHandle);
  ListenWhileEnabled(Zub::On_ShowBagHandle(), &Hero::OnBagStateHandle);
  ListenWhileEnabled(Zub::On_DoInvaildHandle(), &Hero::OnDoVaildHandle);
}

void Hero::Update() {
  // Whoever has taken control also hears the stick's release, so he cannot wait for that.
  if (!Zub::ControlEnable()) StopStickWalk();
  // Comes after the check, so the state machine takes no further stick step once control is gone.
  Role::Update();
  if (isIdle) UpdateIdle();
}

void Hero::OnMoveToHandle(Vec3 to) {
  if (CheckCanFeedback() && CheckCanDo()) WalkToPosition(to, true);
}

void Hero::MoveDirHandle(float h, float v) {
  if (!ControlEnable() || !Zub::ControlEnable()) return StopStickWalk();
  Move(OutsideDeadZone(h), OutsideDeadZone(v));
}

void Hero::StopStickWalk() {
  // A walk to a point runs in touchFSM and may belong to a clip, so it goes on.
  if (CurrentFSMState() != controllerFSM) return;
  OnMoveDirection(0, 0);
  StopWalking();
}

void Hero::OnStopWalkingHandle() {
  if (CheckCanDo()) InterruptWalk();
}

void Hero::OnDoVaildHandle() {
  if (!CheckCanDo() || HasState(ActorState::doInvaild)) return;
  // The walk must end first: while the walking bit is set, ChooseAnimation would pick the walk and
  // the refusal would not show.
  InterruptWalk();
  AddState(ActorState::doInvaild);
}

void Hero::InitProperty(const HeroProperty& property) {
  SetPosition(property.position);
  // SetPosition does not raise On_PlayerWalking, so the new height needs its own request to sort.
  Zub::ReSort();
  ChangeFace(property.face);
}

void Hero::SetHeroSizeCtl(Ref<HeroSizeControl> control) {
  heroSizeCtl = control;
  UpdateRoleSize();
}

void Hero::UpdateSize(Ref<HeroSizeControl> control) {
  if (control) ChangeRoleSize(control->GetRealSize(CurrentPos()));
}

const std::string& Hero::IdleName() const { return Zub::IsCanShowPhotoPiece() ? endingIdle : idle; }

void Hero::UpdateAnimation() {
  Log::Info("[UpdateAnimation] actorState ={}", actorState);
  isIdle = ChooseAnimation(Zub::IsCanShowPhotoPiece() ? endingWalk : walk, IdleName());
  // Walking does not push the time back, so a variant that came due meanwhile starts as soon as he
  // stands.
  if (isIdle) UpdateIdle();
}

void Hero::UpdateIdle() {
  if (Time::Now() <= idleSpaceTime) return;
  const auto& variants = Zub::IsCanShowPhotoPiece() ? endingIdles : normalIdles;
  if (variants.empty()) return;
  Random& random = Random::Shared();
  PlayAnimation(variants[random.Range(0, static_cast<int>(variants.size()))], false,
                {this, [this] { PlayAnimation(IdleName(), true); }});
  // Counted from the variant's start: one begun at 12 with the range 5 to 10 sets a time between
  // 17 and 22.
  idleSpaceTime = Time::Now() + random.Range(idleSapceTimeRange.x, idleSapceTimeRange.y);
}

void Hero::OnAreaChangeHandle() {
  const Ref<Object> body = Owner().Child(0);
  const Ref<Object> soundObject = body ? body->Find("boy") : nullptr;
  // On overlapping surfaces the first in this list wins, so a carpet laid on wood sounds like
  // carpet.
  for (const AreaType floor :
       {AreaType::Carpet, AreaType::Concrete, AreaType::Dirt, AreaType::Wood}) {
    if (IsInArea(floor)) return AudioCtrl::SetSwitch(floor, soundObject);
  }
  AudioCtrl::SetSwitch(defaultArea, soundObject);
}

}  // namespace game
