// Room 13's adding machine: digit wheels whose number a row of lamps shows in base 2, and a box
// with a battery. It is there to be read, and never solves.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/picture.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "minigames/base/base_mini_game.h"
#include "minigames/base/hover_button.h"

namespace engine {
class Sprite;
class TweenPosition;
class TweenRotation;
class TweenScale;
}  // namespace engine

namespace game {

class PlayUITweens;
class Prop;

// A digit wheel. Index i shows the digit i + 1, and the last index shows 0.
class ButtonItem_Level13 : public ZubUIInput {
 public:
  static void Describe(Type<ButtonItem_Level13>& type);

  // Both are refused until the scene ends the last roll with `RunningStop`.
  void UpChangeNumber();
  void DownChangeNumber();
  void ChangeUp();
  void ChangeDown();
  // The index is already raised, and not yet wrapped.
  void UpUpdateByIndex();
  void DownUpdateByIndex();
  void SetRunning() { isRunning = true; }
  void RunningStop() { isRunning = false; }
  void SendEvent() { Owner().SendUp("NumberChanged"); }
  int CurrentNumber() const { return (currentIndex + 1) % 10; }

  std::vector<Picture> textures;
  Ref<Sprite> sprite1;           // Rolls out.
  Ref<Sprite> sprite2, sprite3;  // Roll in, upwards and downwards.
  int currentIndex = 0;
  std::vector<Ref<TweenPosition>> tweenPositionUp, tweenPositionDown;
  std::vector<Ref<TweenRotation>> tweenRotationUp, tweenRotationDown;
  std::vector<Ref<PlayUITweens>> playTweenUp, playTweenDown;
  bool isToUp = false, isToDown = false;
  bool isRunning = false;

 private:
  bool StartRoll(bool up);
  void AimFirstDownTween(float heightFactor);
  const Picture& Face(int index) const;
};

// A lamp.
class HexItem_Level13 : public BaseObject {
 public:
  static void Describe(Type<HexItem_Level13>& type);

  bool IsSame(bool value) const { return isOne == value; }
  // `strong` flips it even when it shows that value already.
  void ChangeNumber(bool value, float delay, bool strong = false);

  Picture texture1, texture0;
  Ref<Sprite> sprite;
  Ref<TweenScale> tweenScale;
  Ref<PlayUITweens> playTween;

 private:
  bool isOne = false;
};

// Lets the cursor rest on a wheel's button or on the battery cover.
class ZubNavItem_Level13 : public HoverButton {};

class ButtonGame_Level13 : public BaseMiniGame {
 public:
  static void Describe(Type<ButtonGame_Level13>& type);

  void UpdateValue(bool strong);
  void NumberChanged() { UpdateValue(false); }

  // Opens the box, then takes the battery. Only putting the battery back closes it.
  void ClickBattery();
  void OpenBatteryBox();
  void CloseBatteryBox();
  void CollectBattery();
  void UpdateNormalAnim();
  void UpdateBatteryState(bool useTween);
  void OnUnlockGameHandle(GameId id);
  bool IsBatteryCollected() const;
  bool HasBattery() const { return !IsBatteryCollected(); }

  std::vector<Ref<ButtonItem_Level13>> buttons;  // Most significant first, as are the lamps.
  std::vector<Ref<HexItem_Level13>> hex;
  float tweenDelay = 0.1f;  // Between lamps that change.
  Ref<Skeleton> skAnim;
  AnimationName openAnim_noBattery, openedAnim_noBattery, closeAnim_noBattery, closedAnim_noBattery;
  AnimationName openAnim_hasBattery, openedAnim_hasBattery, closeAnim_hasBattery,
      closedAnim_hasBattery;
  GameId batteryUseGameId{}, batteryCollectGameId{};
  Ref<Prop> battery;
  Ref<PlayUITweens> hexLightTween;  // Ends on the light without the battery.

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnShowingHandle() override;
  void OnConfirmHandle() override;

 private:
  void MoveCover(const std::string& animation);

  bool isBatteryBoxOpen = false;
  std::optional<SKAnimCtl> skAnimCtl;
};

}  // namespace game
