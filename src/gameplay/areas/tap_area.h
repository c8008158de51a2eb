// Lies under everything in a room, and on each thing: a tap or a drag on it walks the hero to the
// pointer. On a thing that a click would use, a drag begun on it uses it instead.
#pragma once

#include "input_ui/widgets/zub_ui_input.h"

namespace game {

class ControlArea;

class TapArea : public ZubUIInput {
 public:
  static void Describe(Type<TapArea>& type);

  // A click made while the hero is still stepping into the room is kept, the last one only, and
  // taken as soon as he can act.
  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  static void MoveTo(Vec2 screenPos);

  // Screen pixels that a drag must cover before it gives a new target.
  float minMoveDistance = 5;
  // On a thing: the area from which it is used, where a click on the thing may act.
  Ref<ControlArea> area;

 protected:
  void Update() override;

 private:
  struct HeldClick {
    Ref<TapArea> by;
    Vec2 at;
    double time = 0;
  };
  void Act(Vec2 screenPos);

  Vec2 dragBegin;
  bool dragUsed = false;  // The drag began on a thing and used it, so it walks nowhere.
  static inline PerRun<HeldClick> held;
};

}  // namespace game
