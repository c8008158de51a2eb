#include "input_ui/tweens/sprite_timers.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace game {

void BaseSpriteTimer::Describe(Type<BaseSpriteTimer>& type) {
  type.Extends<BaseObject>()
      .Field("numbers", &BaseSpriteTimer::numbers)
      .Field("countDownTween", &BaseSpriteTimer::countDownTween)
      .Method("StartCountDown", &BaseSpriteTimer::StartCountDown)
      .Method("StopCountDown", &BaseSpriteTimer::StopCountDown)
      .Method("UpdateTime", &BaseSpriteTimer::UpdateTime);
}

void BaseSpriteTimer::StartCountDown() {
  if (countDownTween) countDownTween->SetEnabled(true);
}

void BaseSpriteTimer::StopCountDown() {
  if (!countDownTween) return;
  // A blink stopped on its way back would otherwise be reset to its faint end.
  countDownTween->Replay(true);
  countDownTween->SetEnabled(false);
}

void BaseSpriteTimer::UpdateTime(int seconds) {
  seconds = std::max(seconds, 0);
  const std::string minutes = fmt::format("{:02}", seconds / 60);
  ChangeValue(1, minutes[0] - '0');
  ChangeValue(2, minutes[1] - '0');
  ChangeValue(3, seconds % 60 / 10);
  ChangeValue(4, seconds % 10);
}

template <class Slot>
void SlotTimer<Slot>::Describe(Type<SlotTimer>& type) {
  type.template Extends<BaseSpriteTimer>()
      .Field("minute1", &SlotTimer::minute1)
      .Field("minute2", &SlotTimer::minute2)
      .Field("second1", &SlotTimer::second1)
      .Field("second2", &SlotTimer::second2);
}

template <class Slot>
void SlotTimer<Slot>::ChangeValue(int index, int value) {
  const Ref<Slot> slots[] = {minute1, minute2, second1, second2};
  if (index < 1 || index > 4 || !slots[index - 1]) return;
  if (value < 0 || value >= std::ssize(numbers)) {
    return Log::Error("{} 缺少数字 {} 的图片", Owner().Path(), value);
  }
  slots[index - 1]->SetPicture(numbers[value]);
}

template class SlotTimer<Sprite>;
template class SlotTimer<Graphic>;

}  // namespace game
