// The two ways in which the splash scene can lead on to the main scene: one animation (`Logo`), or
// a sequence of logos over a held load (`ChangLogo` with `LogoLevel`).
#pragma once

#include <memory>
#include <string>

#include "engine/animation/curve.h"
#include "shell/base/base_object.h"

namespace engine {
class SceneLoad;
class TweenColor;
}  // namespace engine

namespace game {

class CameraFade;
class SKAnimTrigger;

class Logo : public BaseObject {
 public:
  static void Describe(Type<Logo>& type);

  Ref<CameraFade> cameraFade;
  Ref<SKAnimTrigger> skAnimTrigger;
  std::string begin;  // Must not be the skeleton's current animation, or it never completes.
  std::string gotoSceneName = "MainScene";

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void FadeOut();
  void LoadNextScene();
};

class LogoLevel : public BaseObject {
 public:
  static void Describe(Type<LogoLevel>& type);

  // Plays the mask. A mask from scene data must call `SetLoadSceneAsyncTrue` at its end.
  void MoveToMainScene();
  void SetLoadSceneAsyncTrue();
  Ref<TweenColor> MaskTweenColor();

  std::string gotoScene = "MainScene";
  Ref<Object> tweenColorObject;
  // For the mask that is built when there is none.
  Curve curve;
  float duration = 2;
  Color from = Color::Black(), to = Color::Black();

 protected:
  void OnStart() override;
  // The splash's pictures are of no further use.
  void OnTeardownHandle() override;

 private:
  std::shared_ptr<SceneLoad> loadSceneAsync;
  bool released_ = false;
  Ref<TweenColor> _tweenColor;
};

class ChangLogo : public BaseObject {
 public:
  static void Describe(Type<ChangLogo>& type);

  void GotoPlumField();
  void GotoNext() { GotoPlumField(); }
  void GotoHealth() { Show(health, true); }
  void GotoPellora() { Show(pellora, true); }
  void GotoQuillby() { Show(quillby, true); }
  void GotoXbox() { Show(xbox, true); }
  void Show(Ref<Object> object, bool isShow) { object->SetActive(isShow); }

  Ref<Object> plumField, health, pellora, quillby, xbox;
  Ref<LogoLevel> logoLevel;
  bool supportPlumField = true;

 protected:
  void OnCreate() override;
};

}  // namespace game
