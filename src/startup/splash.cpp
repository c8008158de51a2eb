/*
 * Leads from the splash to the main scene. Logo chains three steps by callbacks: animation, fade
 * to dark, background load. LogoLevel instead starts loading at once but holds the new scene back
 * until SetLoadSceneAsyncTrue, which the end of the colour mask calls. ChangLogo shows the logos,
 * or starts that mask straight away when supportPlumField is off.
 */
#include "startup/splash.h"

#include "engine/animation/tweens.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "gameplay/skeletons/skeleton_triggers.h"
#include "shell/effects/camera_fade.h"
#include "startup/logic_module.h"

namespace game {

void Logo::Describe(Type<Logo>& type) {
  type.Extends<BaseObject>()
      .Field("cameraFade", &Logo::cameraFade)
      .Field("skAnimTrigger", &Logo::skAnimTrigger)
      .Field("begin", &Logo::begin)
      .Field("gotoSceneName", &Logo::gotoSceneName);
}

void Logo::OnCreate() {
  BaseObject::OnCreate();
  LogicModule::CheckInit();
}

void Logo::OnStart() {
  BaseObject::OnStart();
  skAnimTrigger->PlayAnimation(begin, false, {this, &Logo::FadeOut});
}

void Logo::FadeOut() { cameraFade->LightToDark(1, {this, &Logo::LoadNextScene}); }

void Logo::LoadNextScene() { Scenes::LoadInBackground(gotoSceneName); }

void LogoLevel::Describe(Type<LogoLevel>& type) {
  type.Extends<BaseObject>()
      .Field("gotoScene", &LogoLevel::gotoScene)
      .Field("tweenColorObject", &LogoLevel::tweenColorObject)
      .Field("curve", &LogoLevel::curve)
      .Field("duration", &LogoLevel::duration)
      .Field("from", &LogoLevel::from)
      .Field("to", &LogoLevel::to)
      .Method("MoveToMainScene", &LogoLevel::MoveToMainScene)
      .Method("SetLoadSceneAsyncTrue", &LogoLevel::SetLoadSceneAsyncTrue);
}

void LogoLevel::OnStart() {
  BaseObject::OnStart();
  loadSceneAsync = Scenes::LoadInBackground(gotoScene);
  // A release can come before this point, for ChangLogo may call MoveToMainScene from its
  // OnCreate. released_ remembers it; a plain false here would hold the scene back for good if the
  // mask had already ended.
  loadSceneAsync->SetAllowActivation(released_);
}

void LogoLevel::OnTeardownHandle() {
  BaseObject::OnTeardownHandle();
  Texture::ReleaseUnused();
}

Ref<TweenColor> LogoLevel::MaskTweenColor() {
  if (!_tweenColor && tweenColorObject) _tweenColor = tweenColorObject->Get<TweenColor>();
  return _tweenColor;
}

void LogoLevel::MoveToMainScene() {
  // MaskTweenColor also fills _tweenColor, so a mask from scene data is just switched on below.
  // When there is none, one is built here and kept, and a second call finds it and adds no further
  // callback.
  if (!MaskTweenColor()) {
    to.a = 255;  // Far beyond opaque, so the mask closes at once and then stays for its duration.
    _tweenColor = Owner().Add<TweenColor>();
    _tweenColor->from = from;
    _tweenColor->to = to;
    _tweenColor->curve = curve;
    _tweenColor->duration = duration;
    _tweenColor->onFinished.Add({this, &LogoLevel::SetLoadSceneAsyncTrue});
  }
  _tweenColor->SetEnabled(true);
}

void LogoLevel::SetLoadSceneAsyncTrue() {
  released_ = true;
  // loadSceneAsync is null until OnStart, which picks the release up from released_.
  if (loadSceneAsync) loadSceneAsync->SetAllowActivation(true);
}

void ChangLogo::Describe(Type<ChangLogo>& type) {
  type.Extends<BaseObject>()
      .Field("plumField", &ChangLogo::plumField)
      .Field("health", &ChangLogo::health)
      .Field("pellora", &ChangLogo::pellora)
      .Field("quillby", &ChangLogo::quillby)
      .Field("xbox", &ChangLogo::xbox)
      .Field("logoLevel", &ChangLogo::logoLevel)
      .Field("supportPlumField", &ChangLogo::supportPlumField)
      .Method("GotoPlumField", &ChangLogo::GotoPlumField)
      .Method("GotoNext", &ChangLogo::GotoNext)
      .Method("GotoHealth", &ChangLogo::GotoHealth)
      .Method("GotoPellora", &ChangLogo::GotoPellora)
      .Method("GotoQuillby", &ChangLogo::GotoQuillby)
      .Method("GotoXbox", &ChangLogo::GotoXbox)
      .Method("Show", &ChangLogo::Show);
}

void ChangLogo::OnCreate() {
  BaseObject::OnCreate();
  GotoPlumField();
}

void ChangLogo::GotoPlumField() {
  // Without the first logo there is nothing to wait for, so the mask starts right away.
  supportPlumField ? Show(plumField, true) : logoLevel->MoveToMainScene();
}

}  // namespace game
