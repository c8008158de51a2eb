/*
 * Draws a room's objects from back to front by giving their renderers rising order numbers.
 * Children announce themselves through a shared callback list as they are enabled and disabled,
 * and the sorter keeps those present. It sorts again on such a change, on the player's walking and
 * on request.
 */
#include "gameplay/actors/depth_sorting.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "gameplay/actors/role.h"
#include "shell/zub.h"

namespace game {

void DepthChild::Describe(Type<DepthChild>& type) {
  type.Extends<BaseObject>().Field("sortAnchor", &DepthChild::sortAnchor);
}

void DepthChild::OnCreate() { spRender = Get<Renderer>(); }

int DepthChild::SortingOrder() const {
  const Ref<Renderer> renderer = SortedRenderer();
  return renderer ? renderer->order : 0;
}

void DepthChild::SetSortingOrder(int order) {
  if (const Ref<Renderer> renderer = SortedRenderer()) renderer->order = order;
}

void SKDepthChild::Describe(Type<SKDepthChild>& type) {
  type.Extends<DepthChild>().Field("skAnim", &SKDepthChild::skAnim);
}

void SKDepthChild::OnCreate() {
  DepthChild::OnCreate();
  if (!skAnim) skAnim = Get<Skeleton>();
}

Ref<Renderer> SKDepthChild::SortedRenderer() const { return skAnim; }

// A child at height 3 comes before one at height 1. Two missing children give 1 either way round,
// which the sort's test for a negative result reads as a tie.
int DepthCompare::Compare(const Ref<DepthChild>& x, const Ref<DepthChild>& y) {
  if (!x) return 1;
  if (!y) return -1;
  if (x->Y() == y->Y()) return 0;
  return x->Y() > y->Y() ? -1 : 1;
}

void DepthSorter::OnActivateHandle() {
  ListenWhileEnabled(DepthChild::On_DepthChildChanged(), &DepthSorter::OnDepthChangeHandle);
  ListenWhileEnabled(Role::On_PlayerWalking(), &DepthSorter::OnPlayerWalkHandle);
  ListenWhileEnabled(Zub::On_SortChangedHandle(), &DepthSorter::OnSortChangeHandle);
}

// Once it stops listening it would miss children that leave, so the list is dropped.
void DepthSorter::OnDeactivateHandle() { Release(); }

void DepthSorter::OnDepthChangeHandle(Ref<DepthChild> child, bool show) {
  // Erasing first keeps a child that announces itself twice in the list only once.
  std::erase(childs, child);
  if (show) childs.push_back(child);
  StartSort();
}

void DepthSorter::StartSort() {
  // Stable, so that two things at one height do not flicker.
  std::stable_sort(childs.begin(), childs.end(),
                   [](const auto& x, const auto& y) { return DepthCompare::Compare(x, y) < 0; });
  int order = 0;
  for (const Ref<DepthChild>& child : childs) {
    if (child) child->SetSortingOrder(order++);
  }
}

}  // namespace game
