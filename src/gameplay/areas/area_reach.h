// Widens an interaction area to wherever the hero stops beside its thing.
#pragma once

#include <vector>

#include "shell/base/base_object.h"

namespace game {

// The box collider of its object, around the spot that a tap on `thing` walks to, grows to take in
// the thing and `margin` beyond it on either side. A thing on the floor gets the margin in front
// and behind as well; in front of one on the wall, the box keeps its own depth. Where two grown
// areas of the room would overlap, they are cut apart between their spots, so that the hero
// stands in one of them and confirm acts on one. An area whose thing is hidden, or that is
// switched off, gives way.
class AreaReach : public BaseObject {
 public:
  static void Describe(Type<AreaReach>& type);

  Ref<Object> thing;
  float margin = 1;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void Update() override;

 private:
  bool Usable() const;
  Rect Thing() const;
  bool OnFloor() const;
  Rect Grown() const;
  Vec2 Spot() const { return Owner().Position().xy(); }
  void Fit();

  static inline PerRun<std::vector<Ref<AreaReach>>> shown;
  Vec2 size_, offset_;  // The box that scene data gave.
};

}  // namespace game
