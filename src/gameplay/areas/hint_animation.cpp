/*
 * Runs the bubble's animations as a chain: open, then a looping normal state, then close, then a
 * looping empty state. Whoever opens it fills openParam first, since turning on reads the
 * position, layer and look from there. Turning off drops openParam, and with it the tap callback.
 * The pad icon is optional and follows the skeleton's layer.
 */
#include "gameplay/areas/hint_animation.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/pointer.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "input_ui/key_tips/pad_icons.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {

void HintAnimParam::Describe(Type<HintAnimParam>& type) {
  type.Field("name", &HintAnimParam::name)
      .Field("open", &HintAnimParam::open)
      .Field("openNormal", &HintAnimParam::openNormal)
      .Field("close", &HintAnimParam::close);
}

void HintAnimation::Describe(Type<HintAnimation>& type) {
  type.Extends<TriggerObject>()
      .Field("skAnim", &HintAnimation::skAnim)
      .Field("empty", &HintAnimation::empty)
      .Field("animations", &HintAnimation::animations)
      .Field("clickArea", &HintAnimation::clickArea)
      .Field("padIconTemplate", &HintAnimation::padIconTemplate)
      .Field("padAnchor", &HintAnimation::padAnchor)
      .Field("defaultLayer", &HintAnimation::defaultLayer)
      .Field("defaultOrder", &HintAnimation::defaultOrder)
      .Method("ShowPadIcon", &HintAnimation::ShowPadIcon)
      .Method("ClosePadIcon", &HintAnimation::ClosePadIcon);
}

void HintAnimation::OnCreate() {
  TriggerObject::OnCreate();
  if (padIconTemplate) {
    const Ref<Object> icon = ZubTool::Instance(padIconTemplate, padAnchor);
    icon->SetLocalPosition({});
    gamePadIcon = icon->Get<GamepadIcon>();
    ClosePadIcon();
  }
  skAnimCtl = std::make_shared<SKAnimCtl>(skAnim);
  EventListener::Of(*clickArea).onClick.Add(this, &HintAnimation::OnTapHandle);
  // Taps are off until TurnOnHandle, since a new bubble has nothing to answer them with.
  clickArea->SetActive(false);
}

void HintAnimation::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  // Must run before the animation starts, because it chooses the curAnim that is played.
  UpdateParam();
  skAnimCtl->PlayAnimation(curAnim.open, false, {this, &HintAnimation::OpenFinish});
  SetTappable(true);
}

void HintAnimation::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  // A tap that still arrives during the close finds no callback. curAnim stays, so the closing
  // animation belongs to the look that was open.
  openParam.reset();
  ClosePadIcon();
  skAnimCtl->PlayAnimation(curAnim.close, false, {this, &HintAnimation::CloseFinish});
  SetTappable(false);
}

void HintAnimation::OpenFinish() { skAnimCtl->PlayAnimation(curAnim.openNormal, true); }

void HintAnimation::CloseFinish() { skAnimCtl->PlayAnimation(empty, true); }

void HintAnimation::SetTappable(bool tappable) {
  clickArea->SetActive(tappable);
  Zub::isHintAnimationOpen() = tappable;
  Zub::UpdateTipState();
}

void HintAnimation::UpdateParam() {
  // The defaults go in first, so a layer set by an earlier opening does not carry over to one that
  // names none.
  skAnim->sortingLayer = defaultLayer;
  skAnim->order = defaultOrder;
  if (openParam) {
    if (!openParam->sortingLayerName.empty()) {
      skAnim->sortingLayer = SortingLayer::Named(openParam->sortingLayerName);
      skAnim->order = openParam->sortingOrder;
    }
    Owner().SetPosition(openParam->openPos);
    ChangeHintType(openParam->hintType);
  }
  // Keeps the icon four orders above the skeleton: a bubble at order 10 has its icon at 14.
  if (gamePadIcon) gamePadIcon->UpdateLayer(skAnim->sortingLayer, skAnim->order + 4);
}

// The enum value is the index, so animations must keep the enum's order: talk is 1 and takes the
// second entry.
void HintAnimation::ChangeHintType(HintType type) {
  curAnim = ZubTool::GetValueFromArray(animations, static_cast<int>(type));
}

void HintAnimation::OnTapHandle(Ref<Object> /*tapped*/) {
  if (openParam && !Zub::IsRightAndMiddleMouseTouch()) openParam->clickHandle();
}

void HintAnimation::ShowPadIcon(ButtonType buttonType) {
  if (gamePadIcon) gamePadIcon->Show(buttonType);
}

void HintAnimation::ClosePadIcon() {
  if (gamePadIcon) gamePadIcon->Close();
}

}  // namespace game
