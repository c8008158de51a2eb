// Makes a tap on something send the hero to a place in front of it.
#pragma once

#include <vector>

#include "shell/base/base_object.h"

namespace game {

class TouchPointFix : public BaseObject {
 public:
  static void Describe(Type<TouchPointFix>& type);

  // The nearest anchor, the earlier of two equals; `pos` itself when there are none.
  Vec3 GetNearestPos(Vec3 pos) const;

  // Its children are the anchors.
  Ref<Object> anchorParent;

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<Object>> anchors;
};

}  // namespace game
