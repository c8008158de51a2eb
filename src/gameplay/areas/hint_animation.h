// The bubble that opens over something the hero can use. `ObjectControl` makes one for each area.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_name.h"
#include "shell/base/focus_manager.h"
#include "shell/base/trigger_object.h"

namespace engine {
class Skeleton;
}

namespace game {

class GamepadIcon;
class SKAnimCtl;

// The number is the index of the bubble's look.
ENGINE_ENUM(HintType, none = -1, game, talk, prop);

struct HintOpenParam {
  std::string sortingLayerName;  // Empty takes the bubble's own layer and order.
  int sortingOrder = -1;
  Vec3 openPos;
  HintType hintType = HintType::none;
  ButtonType buttonType = ButtonType::none;
  Callback<> clickHandle;
};

struct HintAnimParam {
  static void Describe(Type<HintAnimParam>& type);

  std::string name;
  AnimationName open, openNormal, close;
};

class HintAnimation : public TriggerObject {
 public:
  static void Describe(Type<HintAnimation>& type);

  void OpenMe() { TurnOn(); }
  void CloseMe() { TurnOff(); }
  void ChangeHintType(HintType type);
  void UpdateParam();
  void ShowPadIcon(ButtonType buttonType);
  void ClosePadIcon();

  Ref<Skeleton> skAnim;
  AnimationName empty;
  std::vector<HintAnimParam> animations;
  Ref<Object> clickArea, padIconTemplate, padAnchor;
  SortingLayer defaultLayer;
  int defaultOrder = 0;
  // Replacing this while the bubble is open changes only what a tap does.
  std::optional<HintOpenParam> openParam;

 protected:
  void OnCreate() override;
  void TurnOnHandle() override;
  void TurnOffHandle() override;

 private:
  void OnTapHandle(Ref<Object> tapped);
  void OpenFinish();
  void CloseFinish();
  void SetTappable(bool tappable);

  std::shared_ptr<SKAnimCtl> skAnimCtl;
  HintAnimParam curAnim;
  Ref<GamepadIcon> gamePadIcon;
};

}  // namespace game
