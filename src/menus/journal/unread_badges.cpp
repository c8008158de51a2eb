#include "menus/journal/unread_badges.h"

#include "data/player/game_data.h"
#include "engine/ui/label.h"
#include "input_ui/tweens/game_tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"
#include "menus/journal/journal_window.h"
#include "shell/event_center.h"
#include "shell/util/zub_tool.h"
#include "sound/audio_ctrl.h"

namespace game {

void BaseUnreadPageUICtrl::Describe(Type<BaseUnreadPageUICtrl>& type) {
  type.Extends<BaseObject>()
      .Field("unreadChild", &BaseUnreadPageUICtrl::unreadChild)
      .Field("countLabel", &BaseUnreadPageUICtrl::countLabel)
      .Field("scaleTweens", &BaseUnreadPageUICtrl::scaleTweens)
      .Field("animateCounter", &BaseUnreadPageUICtrl::animateCounter)
      .Method("ResetUnreadCounterAnimation", &BaseUnreadPageUICtrl::ResetUnreadCounterAnimation);
}

void BaseUnreadPageUICtrl::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  OnAddListener();
  UpdateUnreadCount();
}

void BaseUnreadPageUICtrl::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  OnRemoveListener();
}

void BaseUnreadPageUICtrl::UpdateUnreadCount() {
  const int count = UnreadPageCount();
  countLabel->SetText(std::to_string(count));
  unreadChild->SetActive(count > 0);
}

void BaseUnreadPageUICtrl::UnreadJustChanged() {
  if (animateCounter) AnimateUnreadCounter();
}

void BaseUnreadPageUICtrl::AnimateUnreadCounter() {
  if (!Owner().ActiveInHierarchy()) return;
  CancelTimer("ResetUnreadCounterAnimation");
  ResetUnreadCounterAnimation();
  scaleTweens->PlayForward();
  StartTimer("ResetUnreadCounterAnimation", 3);
}

void BaseUnreadPageUICtrl::ResetUnreadCounterAnimation() {
  scaleTweens->CloseTweens();
  unreadChild->SetLocalScale({1, 1, 1});
}

void UnreadPageUICtrl::Describe(Type<UnreadPageUICtrl>& type) {
  type.Extends<BaseUnreadPageUICtrl>()
      .Field("pillEffectTemplate", &UnreadPageUICtrl::pillEffectTemplate)
      .Field("pillEffectParent", &UnreadPageUICtrl::pillEffectParent);
}

void UnreadPageUICtrl::OnAddListener() {
  ZubEventCenter::AddListener(EventName::DiaryBookChanged, this,
                              &UnreadPageUICtrl::UpdateUnreadCount);
  ZubEventCenter::AddListener(EventName::UnlockDiaryPage, this,
                              &UnreadPageUICtrl::OnUnlockDiaryPage);
  ZubEventCenter::AddListener(EventName::GetPill, this, &UnreadPageUICtrl::OnGetPill);
}

void UnreadPageUICtrl::OnRemoveListener() {
  ZubEventCenter::RemoveListener(EventName::DiaryBookChanged, this,
                                 &UnreadPageUICtrl::UpdateUnreadCount);
  ZubEventCenter::RemoveListener(EventName::UnlockDiaryPage, this,
                                 &UnreadPageUICtrl::OnUnlockDiaryPage);
  ZubEventCenter::RemoveListener(EventName::GetPill, this, &UnreadPageUICtrl::OnGetPill);
}

int UnreadPageUICtrl::UnreadPageCount() const { return Progress().DiaryUnreadPageCount(); }

void UnreadPageUICtrl::OnGetPill(const PillGetEventData& data) {
  ZubTool::Instance(pillEffectTemplate, pillEffectParent)
      ->Get<PillFlyEffect>()
      ->StartFly(data.pillId, ZubTool::WorldToUIPosition(data.fromPos).xy(),
                 Owner().Position().xy());
}

void UnreadPageUICtrl_Photo::Describe(Type<UnreadPageUICtrl_Photo>& type) {
  type.Extends<BaseUnreadPageUICtrl>()
      .Field("effectTemplate", &UnreadPageUICtrl_Photo::effectTemplate)
      .Field("effectParent", &UnreadPageUICtrl_Photo::effectParent);
}

void UnreadPageUICtrl_Photo::OnAddListener() {
  using Self = UnreadPageUICtrl_Photo;
  ZubEventCenter::AddListener(EventName::PhotoDataChanged, this, &Self::OnPhotoDataChanged);
  ZubEventCenter::AddListener(EventName::UnlockPhotoPiece, this, &Self::OnUnlockPhotoPieces);
  ZubEventCenter::AddListener(EventName::GetPhotoPiece, this, &Self::OnGetPhotoPiece);
}

void UnreadPageUICtrl_Photo::OnRemoveListener() {
  using Self = UnreadPageUICtrl_Photo;
  ZubEventCenter::RemoveListener(EventName::PhotoDataChanged, this, &Self::OnPhotoDataChanged);
  ZubEventCenter::RemoveListener(EventName::UnlockPhotoPiece, this, &Self::OnUnlockPhotoPieces);
  ZubEventCenter::RemoveListener(EventName::GetPhotoPiece, this, &Self::OnGetPhotoPiece);
}

int UnreadPageUICtrl_Photo::UnreadPageCount() const { return Progress().PhotoUnreadPieceCount(); }

void UnreadPageUICtrl_Photo::PlayGetPillEffect(const PhotoPieceGetEventData& data) {
  ZubTool::Instance(effectTemplate, effectParent)
      ->Get<PhotoPieceFlyEffect>()
      ->StartFly({data.pieceId, data.sprite, ZubTool::WorldToUIPosition(data.fromPos).xy(),
                  Owner().Position().xy()});
}

void BadgeFlyEffect::Describe(Type<BadgeFlyEffect>& type) {
  type.Extends<BaseObject>()
      .Field("playUiTweens", &BadgeFlyEffect::playUiTweens)
      .Field("tweenPos", &BadgeFlyEffect::tweenPos);
}

void BadgeFlyEffect::OnCreate() {
  BaseObject::OnCreate();
  tweenPos->onFinished.Clear();
  tweenPos->onFinished.Add({this, &BadgeFlyEffect::OnFlyFinish});
}

void BadgeFlyEffect::Fly(Vec2 fromPos, Vec2 toPos) {
  tweenPos->start->SetPosition(fromPos);
  tweenPos->end->SetPosition(toPos);
  playUiTweens->PlayForward();
}

void BadgeFlyEffect::OnFlyFinish() {
  Land();
  Destroy(&Owner());
}

void PillFlyEffect::StartFly(int id, Vec2 fromPos, Vec2 toPos) {
  pillId = id;
  Fly(fromPos, toPos);
}

void PillFlyEffect::Land() {
  Progress().GetOnePill(pillId);
  AudioCtrl::PlaySound("DNA_book");
}

void PhotoPieceFlyEffect::Describe(Type<PhotoPieceFlyEffect>& type) {
  type.Extends<BadgeFlyEffect>().Field("iconRender", &PhotoPieceFlyEffect::iconRender);
}

void PhotoPieceFlyEffect::StartFly(const Param& flight) {
  param = flight;
  ShowAtPixelSize(*iconRender, param.sprite);
  Fly(param.fromPos, param.toPos);
}

void PhotoPieceFlyEffect::Land() {
  Progress().GetOnePhotoPiece(param.pieceId, true);
  AudioCtrl::PlaySound("UI_Fly_Slice");
}

}  // namespace game
