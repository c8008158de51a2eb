/*
 * Moves an object with the pointer, or a clone in its place, and calls the drag hooks on whichever
 * moves. `Begin` picks that item and switches off its colliders. `StopDragging` and `WhenDisabled`
 * both end in `Finish`, but only the former calls the release hook.
 */
#include "engine/ui/drag_item.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/picking.h"

namespace engine {

void DragItem::Describe(Type<DragItem>& type) {
  type.Extends<Component>().Field("cloneOnDrag", &DragItem::cloneOnDrag);
}

Ref<DragItem> DragItem::Begin() {
  if (dragging_ || (clone_ && clone_->dragging_)) return nullptr;
  Ref<DragItem> moved = this;
  if (cloneOnDrag) {
    moved = clone_ = Instantiate(&Owner(), Owner().Parent())->Get<DragItem>();
    moved->isClone_ = true;
    moved->OnClone(&Owner());
  }
  moved->dragging_ = true;
  for (const Ref<Collider>& collider : moved->Owner().GetAllInChildren<Collider>()) {
    // Only those that were on are remembered, so `Finish` does not switch on one that was off
    // before.
    if (!collider->Enabled()) continue;
    collider->SetEnabled(false);
    moved->switchedOff_.push_back(collider);
  }
  moved->OnDragDropStart();
  return moved;
}

void DragItem::StartDragging(Vec2 lift) {
  if (const Ref<DragItem> moved = Begin()) {
    moved->Owner().SetLocalPosition(moved->Owner().LocalPosition() + lift);
  }
}

void DragItem::OnDragStart() {
  const Ref<DragItem> moved = EventCamera::IsPrimary() ? Begin() : nullptr;
  if (!moved) return;
  moved->pointer_ = EventCamera::TouchId();
  // The press now belongs to the moving item, so a clone hears the `OnDrag` and `OnDragEnd` that
  // follow.
  EventCamera::Capture(&moved->Owner());
}

void DragItem::OnDrag(Vec2 delta) {
  // A drag steered by code has no `pointer_`, so pointer events leave it alone.
  if (pointer_ != EventCamera::TouchId()) return;
  OnDragDropMove(Picking::ToWorld(Owner(), delta) - Picking::ToWorld(Owner(), {}));
}

void DragItem::OnDragDropMove(Vec2 delta) { Owner().SetPosition(Owner().Position() + delta); }

void DragItem::OnDragEnd() {
  if (pointer_ != EventCamera::TouchId()) return;
  StopDragging(Picking::SurfaceAt(EventCamera::LastPosition()));
}

void DragItem::StopDragging(Ref<Object> surface) {
  if (!dragging_) return;
  Finish();
  OnDragDropRelease(surface);
  OnDragDropEnd();
}

void DragItem::WhenDisabled() {
  if (!dragging_) return;
  Finish();
  OnDragDropEnd();
}

void DragItem::Finish() {
  // Cleared first, so a `WhenDisabled` that follows from the destruction finds nothing left to
  // end.
  dragging_ = false;
  pointer_.reset();
  if (isClone_) return Destroy(Ref<Object>(&Owner()));
  for (const Ref<Collider>& collider : std::exchange(switchedOff_, {})) {
    if (collider) collider->SetEnabled(true);
  }
}

}  // namespace engine
