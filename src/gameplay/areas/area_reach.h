// Widens an interaction area to wherever the hero stops beside its thing.
#pragma once

#include <vector>

#include "shell/base/base_object.h"

namespace game {

// The polygon collider of its object starts as a box of `size` around the spot that a tap on
// `thing` walks to, and grows to take in the thing and `margin` beyond it on either side. A thing
// on the floor gets the margin in front and behind as well; under one on the wall, the floor
// down to its front. Where two grown areas of the room overlap, each gives up its neighbour's
// side of the overlap, so that the hero stands in one of them and confirm acts on one. An area
// whose thing is hidden, or that is switched off, gives way.
class AreaReach : public BaseObject {
 public:
  static void Describe(Type<AreaReach>& type);

  Ref<Object> thing;
  Vec2 size{1.8f, 1.8f};
  float margin = 1;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void Update() override;

 private:
  bool Usable() const;
  Rect Band() const;
  Rect Thing() const;
  Rect Foot() const;
  Rect Grown() const;
  Vec2 Spot() const { return Owner().Position().xy(); }
  std::vector<Rect> Parts() const;
  std::vector<Rect> Ceded(const AreaReach& other) const;
  void Fit();

  static inline PerRun<std::vector<Ref<AreaReach>>> shown;
  double fitted_ = 0;  // What the last fit was made for.
};

}  // namespace game
