// Countdown displays: minutes and seconds in four digit pictures.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "shell/base/base_object.h"

namespace engine {
class Graphic;
class Sprite;
class Tween;
}  // namespace engine

namespace game {

class BaseSpriteTimer : public BaseObject {
 public:
  static void Describe(Type<BaseSpriteTimer>& type);

  // These start and stop the blinking.
  void StartCountDown();
  void StopCountDown();
  // From 100 minutes on, only the first two digits of the minutes show.
  void UpdateTime(int seconds);
  // Places 1 and 2 are the minutes, 3 and 4 the seconds.
  virtual void ChangeValue(int index, int value) {}

  std::vector<Picture> numbers;  // Of the digits 0 to 9.
  Ref<Tween> countDownTween;
};

// A display whose digits are components of class `Slot`.
template <class Slot>
class SlotTimer : public BaseSpriteTimer {
 public:
  static void Describe(Type<SlotTimer>& type);

  void ChangeValue(int index, int value) override;

  Ref<Slot> minute1, minute2, second1, second2;
};

class SpriteTimer : public SlotTimer<Sprite> {};
class WidgetSpriteTimer : public SlotTimer<Graphic> {};

}  // namespace game
