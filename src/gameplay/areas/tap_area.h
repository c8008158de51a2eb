// Lies under everything in a room, and on each thing: a tap or a drag on it walks the hero to the
// pointer. On a thing that a click would use, a drag begun on it uses it instead.
#pragma once

#include "input_ui/widgets/zub_ui_input.h"

namespace game {

class ControlArea;

class TapArea : public ZubUIInput {
 public:
  static void Describe(Type<TapArea>& type);

  void OnPress(bool isPressed) override;
  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  static void MoveTo(Vec2 screenPos);

  // A click that the room cannot take yet, but will in a moment: made while the hero is still
  // stepping in through a door, or begun while a puzzle's popup shrinks away. The last one only is
  // kept, and made as soon as he can act. The tap that closes a popup is not kept: it was begun
  // while the popup was still up.
  static void NotePress();
  // Keeps the click being delivered to `by`, to be made on `area`'s thing, or on the floor.
  static void KeepClick(Ref<Object> by, Ref<ControlArea> area);

  // Screen pixels that a drag must cover before it gives a new target.
  float minMoveDistance = 5;
  // On a thing: the area from which it is used, where a click on the thing may act.
  Ref<ControlArea> area;

 protected:
  void Update() override;

 private:
  struct HeldClick {
    Ref<Object> by;  // None once its room has gone.
    Ref<ControlArea> area;
    Vec2 at;
    double time = 0;
  };
  static void Act(const Ref<ControlArea>& area, Vec2 screenPos);

  Vec2 dragBegin;
  bool dragUsed = false;  // The drag began on a thing and used it, so it walks nowhere.
  static inline PerRun<HeldClick> held;
  static inline PerRun<bool> pressedWhileClosing;
};

}  // namespace game
