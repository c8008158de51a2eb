// A collider that runs handler lists, for the left mouse button and for fingers.
#pragma once

#include "input_ui/widgets/zub_ui_input.h"
#include "shell/base/base_scene_object.h"

namespace game {

class ClickArea : public ZubUIInput {
 public:
  static void Describe(Type<ClickArea>& type);

  void OnClick() override { Run(clickHandles); }
  void OnPress(bool isPressed) override { Run(isPressed ? pressHandles : releaseHandles); }
  void OnHover(bool isOver) override { Run(isOver ? hoverInHandles : hoverOutHandles); }

  HandlerList clickHandles, pressHandles, releaseHandles, hoverInHandles, hoverOutHandles;

 private:
  static void Run(HandlerList& handlers);
};

// Lets a game button click the area on its object. It holds the input focus while enabled.
class ClickAreaDeviceInputCtrl : public BaseSceneObject {
 public:
  static void Describe(Type<ClickAreaDeviceInputCtrl>& type);

  void HandleClickArea();

  ButtonType targetButton = ButtonType::none;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonHandle(ButtonType type) override;

 private:
  Ref<ClickArea> m_ClickArea;
};

}  // namespace game
