// An object that follows the pointer while it is dragged, or sends a clone of itself along.
#pragma once

#include "engine/ui/pointer.h"

namespace engine {

class Collider;

// What is dragged cannot be hit meanwhile. With `cloneOnDrag` the hooks run on the clone, which
// takes over the press and is destroyed after the drop.
class DragItem : public Component, public PointerHandler {
 public:
  static void Describe(Type<DragItem>& type);

  // Starts a drag that code steers, `lift` design pixels away from here.
  void StartDragging(Vec2 lift = {});
  // On the item that moves: drops it where it is.
  void StopDragging(Ref<Object> surface = nullptr);

  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;

  bool cloneOnDrag = false;

 protected:
  // On the new clone, before it starts.
  virtual void OnClone(Ref<Object> source) {}
  virtual void OnDragDropStart() {}
  // `delta` is in the world.
  virtual void OnDragDropMove(Vec2 delta);
  // `surface` holds the topmost collider under the pointer, and may be none.
  virtual void OnDragDropRelease(Ref<Object> surface) {}
  // After the release, or alone when the item is disabled in mid-drag.
  virtual void OnDragDropEnd() {}

  void WhenDisabled() override;

 private:
  // The item that moves, or none when this one is being dragged already.
  Ref<DragItem> Begin();
  void Finish();

  Ref<DragItem> clone_;
  std::vector<Ref<Collider>> switchedOff_;
  std::optional<int> pointer_;
  bool dragging_ = false;
  bool isClone_ = false;
};

}  // namespace engine
