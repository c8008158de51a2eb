// The full-screen fade over scene changes. Clicks are swallowed during a fade and while it is dark.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class Panel;
class TweenAlpha;
}  // namespace engine

namespace game {

class CameraFade : public BaseObject {
 public:
  static void Describe(Type<CameraFade>& type);

  // A fade that is still running is replaced, and its callback never runs.
  void DarkToLight(float time, Callback<> complete = {});
  void LightToDark(float time, Callback<> complete = {});
  // Leaves the screen and the click blocker as they are.
  void StopEffect();
  // From the start of a fade to dark until the start of a fade to light.
  bool IsDark() const { return isShow; }
  void SetClickEnable(bool value) { clickCollider->SetActive(!value); }
  void PlayEffect(float time, bool forward);
  // The template wires the tween's end to this.
  void EffectComplete();

  Ref<Panel> panel;
  Ref<TweenAlpha> tweenAlpha;
  Ref<Object> darkTemplate;

 protected:
  void OnReadyCreate() override;

 private:
  void Fade(bool toLight, float time, Callback<> complete);

  Ref<Object> clickCollider;
  bool isIn = false;
  bool isShow = false;
  Callback<> completeHandle;
};

}  // namespace game
