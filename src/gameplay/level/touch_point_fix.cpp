/*
 * Collects the children of anchorParent once, at creation, and later answers which of them lies
 * closest to a given position.
 */
#include "gameplay/level/touch_point_fix.h"

#include <algorithm>

namespace game {

void TouchPointFix::Describe(Type<TouchPointFix>& type) {
  type.Extends<BaseObject>().Field("anchorParent", &TouchPointFix::anchorParent);
}

void TouchPointFix::OnCreate() {
  if (anchorParent) anchors = anchorParent->Children();
}

Vec3 TouchPointFix::GetNearestPos(Vec3 pos) const {
  const auto nearer = [pos](const Ref<Object>& a, const Ref<Object>& b) {
    // Only x and y count: from the origin, an anchor at (1, 0, 9) beats one at (2, 0, 0).
    return Distance(a->Position().xy(), pos.xy()) < Distance(b->Position().xy(), pos.xy());
  };
  const auto nearest = std::min_element(anchors.begin(), anchors.end(), nearer);
  return nearest == anchors.end() ? pos : (*nearest)->Position();
}

}  // namespace game
