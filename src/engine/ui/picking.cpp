/*
 * Finds what lies under a screen point and, the other way round, a screen point that reaches a
 * given object. `Pick` asks the cameras from the last to the first for the colliders at the point,
 * drops those that are clipped or take no pointer, and ranks the rest; the first camera with a
 * candidate left decides. `AimAt` tries points of an object's colliders and has `At` confirm each
 * one, so both directions follow the same rules. Nothing is kept between calls.
 */
#include "engine/ui/picking.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// Means that no renderer was found. Searches for the highest key start from it, and `DrawnKey`
// compares with it to learn whether to look further up.
constexpr SortKey kUndrawn{.layer = std::numeric_limits<int>::min()};
constexpr int kAimSteps = 6;  // Points tried to each side of a collider's middle.

// The greatest candidate lies on top. Under a panel `nearness` and `smallness` stay 0, and in the
// world `widgetDepth` does, so each kind is compared by its own fields once the keys are equal.
struct Candidate {
  Object* object;
  SortKey key = kUndrawn;
  int widgetDepth = 0;
  float nearness = 0;
  float smallness = 0;
  // Sibling indices from the root down. They compare like words in a dictionary: {0, 2} is less
  // than {0, 2, 1}, so a child beats its parent and a later sibling an earlier one.
  Scratch<int> treePlace{};

  bool operator<(const Candidate& other) const { return Rank() < other.Rank(); }
  std::tuple<SortKey, int, float, float, const std::vector<int>&> Rank() const {
    return {key, widgetDepth, nearness, smallness, treePlace};
  }
};

// The handler must sit on the object itself and be enabled. Under a panel no handler is needed, so
// a bare collider there still stops the pointer.
bool TakesPointer(const Object& object) {
  for (const auto& component : object.Components()) {
    if (component->Enabled() && dynamic_cast<PointerHandler*>(component.get())) return true;
  }
  return static_cast<bool>(object.GetInParents<Panel>());
}

// Starts at the parent, since a clipping widget does not clip its own object. Each clip on the way
// up has to contain the point, not just the nearest.
bool IsClippedAway(const Object& object, Vec2 world) {
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
    const Ref<Widget> widget = above->Get<Widget>();
    if (widget && widget->clip && !widget->WorldBounds().Contains(world)) return true;
    const Ref<ClipScope> scope = above->Get<ClipScope>();
    if (scope && !scope->WorldBox().Contains(world)) return true;
  }
  return false;
}

SortKey TopKeyWithin(const Object& object) {
  SortKey top = kUndrawn;
  for (const auto& component : object.Components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
      top = std::max(top, renderer->Key());
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i)->ActiveSelf()) top = std::max(top, TopKeyWithin(*object.Child(i)));
  }
  return top;
}

// A renderer on the object itself settles it, even if a child is drawn higher.
SortKey DrawnKey(const Object& object) {
  if (const Ref<Renderer> own = object.Get<Renderer>()) return own->Key();
  const SortKey top = TopKeyWithin(object);
  const Ref<Renderer> above = top == kUndrawn ? object.GetInParents<Renderer>() : nullptr;
  return above ? above->Key() : top;
}

Candidate Rank(const Collider& collider) {
  Candidate ranked{&collider.Owner()};
  if (const Ref<Panel> panel = ranked.object->GetInParents<Panel>()) {
    ranked.key = panel->Key();
    if (const Ref<Widget> widget = ranked.object->GetInChildren<Widget>()) {
      ranked.widgetDepth = widget->depth;
    }
  } else {
    const Vec2 size = collider.Bounds().Size();
    ranked.key = DrawnKey(*ranked.object);
    // Negated so that the greater value wins: z -2 gives 2 and beats z 1, which gives -1. Likewise
    // an area of 6 becomes -6 and beats -16.
    ranked.nearness = -ranked.object->Position().z;
    ranked.smallness = -size.x * size.y;
  }
  for (Ref<Object> step = ranked.object; step; step = step->Parent()) {
    ranked.treePlace.insert(ranked.treePlace.begin(), step->SiblingIndex());
  }
  return ranked;
}

// Each round takes the greatest and keeps just the candidates inside it. If A wins over B, its
// child, and C elsewhere, A and C go and B is returned, even where B ranks below C. Removing the
// winner itself is what ends the loop.
Ref<Object> Topmost(Scratch<Candidate> candidates) {
  Object* top = nullptr;
  while (!candidates.empty()) {
    top = std::max_element(candidates.begin(), candidates.end())->object;
    std::erase_if(candidates, [top](const Candidate& other) {
      return other.object == top || !other.object->IsInside(*top);
    });
  }
  return top;
}

Ref<Object> Pick(Vec2 screenPoint, LayerMask mask, bool takersOnly) {
  const std::vector<Ref<Camera>>& cameras = Camera::All();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    const Vec2 world = (*camera)->ScreenToWorld(screenPoint);
    Scratch<Candidate> candidates;
    // A camera can only hit layers that it draws itself, whatever the caller's mask allows.
    for (const Ref<Collider>& hit : Physics::AtPoint(world, {mask.bits & (*camera)->mask.bits})) {
      if (takersOnly && !TakesPointer(hit->Owner())) continue;
      if (!IsClippedAway(hit->Owner(), world)) candidates.push_back(Rank(*hit));
    }
    if (!candidates.empty()) return Topmost(std::move(candidates));
  }
  return nullptr;
}

// Points of the collider on the screen, the most central first.
void AddAimPoints(const Collider& collider, std::vector<Vec2>& points) {
  const Rect box = collider.Bounds();
  // With 13 steps across the box the outermost points stay within its edge: for a width of 130
  // they lie at most 60 from the middle, and the edge at 65.
  const Vec2 step = box.Size() / (2 * kAimSteps + 1);
  for (int ring = 0; ring <= kAimSteps; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; ++x) {
        // Keeps just the border of the square, as its inside was covered by the smaller rings: one
        // point for ring 0, eight for ring 1.
        if (std::max(std::abs(x), std::abs(y)) != ring) continue;
        const Vec2 world = box.Center() + step * Vec2(static_cast<float>(x), static_cast<float>(y));
        if (collider.Contains(world)) points.push_back(Picking::ToScreen(collider.Owner(), world));
      }
    }
  }
}

}  // namespace

Ref<Object> Picking::At(Vec2 screenPoint, LayerMask mask) { return Pick(screenPoint, mask, true); }

Ref<Object> Picking::SurfaceAt(Vec2 screenPoint) {
  return Pick(screenPoint, LayerMask::All(), false);
}

std::optional<Vec2> Picking::AimAt(const Object& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  std::vector<Ref<Collider>> colliders = object.GetAllInChildren<Collider>();
  const auto takes = [](const Ref<Collider>& collider) { return TakesPointer(collider->Owner()); };
  const bool isTaker = std::any_of(colliders.begin(), colliders.end(), takes);
  std::vector<Vec2> points;
  for (const Ref<Collider>& collider : colliders) {
    // If any collider takes the pointer, the others are no use as targets; if none does, all
    // enabled ones serve.
    if (collider->Enabled() && takes(collider) == isTaker) AddAimPoints(*collider, points);
  }
  if (colliders.empty()) points.push_back(ToScreen(object, object.Position().xy()));

  for (const Vec2 point : points) {
    if (!Rect{{}, Screen::Size()}.Contains(point)) continue;
    const Ref<Object> hit = At(point);
    const bool underInterface = hit && hit->GetInParents<Panel>() && !object.GetInParents<Panel>();
    // A taker must be hit itself or through something inside it. Any other object needs only to be
    // free of the interface, so another taker in the world may cover it.
    if (isTaker ? hit && hit->IsInside(object) : !underInterface) return point;
  }
  return std::nullopt;
}

// Without a camera for the layer the point comes back unchanged, here and in `ToScreen`.
Vec2 Picking::ToWorld(const Object& object, Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::ForLayer(object.Layer());
  return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 Picking::ToScreen(const Object& object, Vec2 worldPoint) {
  const Ref<Camera> camera = Camera::ForLayer(object.Layer());
  return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

}  // namespace engine
