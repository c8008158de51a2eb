// Lies under everything in a room, and on each thing: a tap or a drag on it walks the hero to the
// pointer, after closing an open bag.
#pragma once

#include "input_ui/widgets/zub_ui_input.h"

namespace game {

class TapArea : public ZubUIInput {
 public:
  static void Describe(Type<TapArea>& type);

  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  static void MoveTo(Vec2 screenPos);

  // Screen pixels that a drag must cover before it gives a new target.
  float minMoveDistance = 5;
  // Where the drag last gave a target.
  Vec2 dragBegin;
};

}  // namespace game
