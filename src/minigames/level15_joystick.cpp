/*
 * Maps four areas to joystick directions, leans the animation to match and passes a press on.
 * While active it listens to press and hover on each area. A press stores the letter of its
 * direction, sends the event and then moves the snake if there is one; a release or the end of a
 * hover brings back the normal animation and stops the snake's shake.
 */
#include "minigames/level15_joystick.h"

#include "input_ui/navigation.h"
#include "minigames/level15_snake.h"

namespace game {
namespace {

// The one of four that belongs to a direction other than none.
template <class T>
const T& ByDirection(ZubDirection dir, const T& up, const T& down, const T& left, const T& right) {
  // None would fall through to right, so callers rule it out first. The result refers to an
  // argument, so one made from temporaries, such as the letters in GetKey, must be copied within
  // the same statement.
  if (dir == ZubDirection::up) return up;
  if (dir == ZubDirection::down) return down;
  return dir == ZubDirection::left ? left : right;
}

}  // namespace

void HandleItem_Level15::Describe(Type<HandleItem_Level15>& type) {
  type.Extends<ZubUIInput>()
      .Field("skAnim", &HandleItem_Level15::skAnim)
      .Field("up", &HandleItem_Level15::up)
      .Field("down", &HandleItem_Level15::down)
      .Field("left", &HandleItem_Level15::left)
      .Field("right", &HandleItem_Level15::right)
      .Field("upHover", &HandleItem_Level15::upHover)
      .Field("downHover", &HandleItem_Level15::downHover)
      .Field("leftHover", &HandleItem_Level15::leftHover)
      .Field("rightHover", &HandleItem_Level15::rightHover)
      .Field("normal", &HandleItem_Level15::normal)
      .Field("end", &HandleItem_Level15::end)
      .Field("hover", &HandleItem_Level15::hover)
      .Field("upArea", &HandleItem_Level15::upArea)
      .Field("downArea", &HandleItem_Level15::downArea)
      .Field("leftArea", &HandleItem_Level15::leftArea)
      .Field("rightArea", &HandleItem_Level15::rightArea)
      .Field("snake", &HandleItem_Level15::snake)
      .Method("PlayNormal", &HandleItem_Level15::PlayNormal)
      .Method("PlayEnd", &HandleItem_Level15::PlayEnd);
}

void HandleItem_Level15::OnActivateHandle() {
  ZubUIInput::OnActivateHandle();
  for (const Ref<Object>& area : {upArea, downArea, leftArea, rightArea}) {
    EventListener::Of(*area).onPress.Add(this, &HandleItem_Level15::OnKeyPress);
    EventListener::Of(*area).onHover.Add(this, &HandleItem_Level15::OnKeyHover);
  }
}

void HandleItem_Level15::OnDeactivateHandle() {
  ZubUIInput::OnDeactivateHandle();
  for (const Ref<Object>& area : {upArea, downArea, leftArea, rightArea}) {
    // An area or its listener may be missing by now; it is skipped so that the others are still
    // unsubscribed.
    const Ref<EventListener> listener = area ? area->Get<EventListener>() : nullptr;
    if (!listener) continue;
    listener->onPress.RemoveAll(this);
    listener->onHover.RemoveAll(this);
  }
}

ZubDirection HandleItem_Level15::DirectionOf(Ref<Object> area) const {
  if (area == upArea) return ZubDirection::up;
  if (area == downArea) return ZubDirection::down;
  if (area == leftArea) return ZubDirection::left;
  return area == rightArea ? ZubDirection::right : ZubDirection::none;
}

void HandleItem_Level15::OnKeyHover(Ref<Object> area, bool entered) {
  if (!entered) return PlayNormal();
  const ZubDirection dir = DirectionOf(area);
  if (dir == ZubDirection::none) return;
  SetHoverDir(ByDirection(dir, upHover, downHover, leftHover, rightHover));
}

void HandleItem_Level15::OnKeyPress(Ref<Object> area, bool pressed) {
  // A release sends no event, and key keeps the last letter.
  if (!pressed) return PlayNormal();
  const ZubDirection dir = DirectionOf(area);
  if (dir == ZubDirection::none) return;
  GetKey(area);
  if (snake) snake->Move(dir, true);
}

void HandleItem_Level15::GetKey(Ref<Object> area) {
  // Cleared first, so an object that is none of the four areas sends the event with an empty key
  // instead of the previous letter. The new letter is stored before SendEvent, so that a receiver
  // reading key finds the current one.
  key.clear();
  if (const ZubDirection dir = DirectionOf(area); dir != ZubDirection::none) {
    Lean(dir);
    key = ByDirection(dir, 'u', 'd', 'l', 'r');
  }
  SendEvent();
}

void HandleItem_Level15::Lean(ZubDirection dir) {
  dir == ZubDirection::none ? PlayNormal() : SetAnimDir(ByDirection(dir, up, down, left, right));
}

void HandleItem_Level15::SetAnimDir(const std::string& name) {
  skAnim->loop = false;
  skAnim->SetAnimationName(name);
}

void HandleItem_Level15::PlayNormal() {
  SetAnimDir(normal);
  if (snake) snake->isShake = false;
}

}  // namespace game
