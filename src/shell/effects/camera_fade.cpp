#include "shell/effects/camera_fade.h"

#include "engine/animation/tweens.h"
#include "engine/ui/panel.h"
#include "shell/util/zub_tool.h"

namespace game {

void CameraFade::Describe(Type<CameraFade>& type) {
  type.Extends<BaseObject>()
      .Field("panel", &CameraFade::panel)
      .Field("tweenAlpha", &CameraFade::tweenAlpha)
      .Field("darkTemplate", &CameraFade::darkTemplate)
      .Method("EffectComplete", &CameraFade::EffectComplete);
}

void CameraFade::OnReadyCreate() {
  BaseObject::OnReadyCreate();
  panel->alpha = 0;
  clickCollider = ZubTool::Instance(darkTemplate, &Owner());
  SetClickEnable(true);
}

void CameraFade::DarkToLight(float time, Callback<> complete) {
  Fade(true, time, std::move(complete));
}

void CameraFade::LightToDark(float time, Callback<> complete) {
  Fade(false, time, std::move(complete));
}

void CameraFade::Fade(bool toLight, float time, Callback<> complete) {
  completeHandle = std::move(complete);
  isShow = !toLight;
  isIn = toLight;
  SetClickEnable(false);
  PlayEffect(time, toLight);
}

void CameraFade::PlayEffect(float time, bool forward) {
  if (!tweenAlpha) return;
  tweenAlpha->from = forward ? 1 : 0;
  tweenAlpha->to = forward ? 0 : 1;
  tweenAlpha->duration = time;
  ZubTool::ReplayUITween(tweenAlpha, true);
}

void CameraFade::StopEffect() {
  if (tweenAlpha) tweenAlpha->SetEnabled(false);
}

void CameraFade::EffectComplete() {
  SetClickEnable(isIn);
  completeHandle();
}

}  // namespace game
