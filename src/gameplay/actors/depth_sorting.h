// A room is flat: whatever stands higher up the screen is drawn behind what stands lower.
#pragma once

#include <vector>

#include "shell/base/base_object.h"

namespace engine {
class Renderer;
class Skeleton;
}  // namespace engine

namespace game {

// Takes part in depth sorting while it is enabled.
class DepthChild : public BaseObject {
 public:
  static void Describe(Type<DepthChild>& type);
  static inline PerRun<CallbackList<Ref<DepthChild>, bool>> On_DepthChildChanged;

  float Y() const { return (sortAnchor ? *sortAnchor : Owner()).Position().y; }
  int SortingOrder() const;
  void SetSortingOrder(int order);
  void DepthChange(bool show) { On_DepthChildChanged().Raise(this, show); }

  // Where it meets the floor; by default the object itself.
  Ref<Object> sortAnchor;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override { DepthChange(true); }
  void OnDeactivateHandle() override { DepthChange(false); }
  virtual Ref<Renderer> SortedRenderer() const { return spRender; }

 private:
  Ref<Renderer> spRender;
};

// A depth child that a skeleton draws, by default the one on its own object.
class SKDepthChild : public DepthChild {
 public:
  static void Describe(Type<SKDepthChild>& type);

  Ref<Skeleton> skAnim;

 protected:
  void OnCreate() override;
  Ref<Renderer> SortedRenderer() const override;
};

struct DepthCompare {
  // Negative when `x` is drawn first. Missing children go last.
  static int Compare(const Ref<DepthChild>& x, const Ref<DepthChild>& y);
};

// Gives the enabled depth children the orders 0, 1, 2... from the back of the room to the front.
class DepthSorter : public BaseObject {
 public:
  virtual void StartSort();
  virtual void Release() { childs.clear(); }

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void OnDepthChangeHandle(Ref<DepthChild> child, bool show);
  void OnPlayerWalkHandle() { StartSort(); }
  void OnSortChangeHandle() { StartSort(); }

  std::vector<Ref<DepthChild>> childs;
};

}  // namespace game
