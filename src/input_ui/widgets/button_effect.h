// Gives a click area and a navigation item one look: swollen while hovered, dipped while pressed.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class ButtonScale;
}

namespace game {

class ClickArea;
class ZubNavigationItem;

class ButtonEffect : public BaseObject {
 public:
  static void Describe(Type<ButtonEffect>& type);

  // For a controller's confirm.
  void PressDown();
  void PressUp();
  bool IsHover() const;
  // Made on demand.
  Ref<ButtonScale> ButtonTween();

  void OnHoverChangedHandle();
  void PressByTouch();
  void ReleaseByTouch();
  void HoverInByTouch();
  void HoverOutByTouch();

  Ref<ClickArea> clickArea;
  Ref<Object> tweenTarget;
  Ref<ButtonScale> btnTween;
  Ref<ZubNavigationItem> navigationItem;  // By default the one on its object.
  CallbackList<> pressDownByTouchHandle, pressUpByTouchHandle;

 protected:
  void OnStart() override;
};

}  // namespace game
