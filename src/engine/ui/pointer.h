// How components hear the pointer: by deriving from `PointerHandler`, through handler lists in
// scene data, or by listening to another object.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/handler_list.h"

namespace engine {

enum class Key : uint8_t;

// A second base class for components. The event camera calls every enabled one on the object
// concerned, and tells the details (`EventCamera::Current`) during the call.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  virtual void OnHover(bool isOver) {}
  virtual void OnPress(bool isPressed) {}
  virtual void OnSelect(bool selected) {}
  virtual void OnScroll(float delta) {}  // Wheel steps, positive away from the player.
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 delta) {}  // Screen pixels.
  virtual void OnDragOver() {}
  virtual void OnDragOut() {}
  virtual void OnDragEnd() {}
  virtual void OnDrop(Ref<Object> dropped) {}
  virtual void OnKey(Key key) {}
  virtual void OnTooltip(bool show) {}
  virtual void OnPan(Vec2 delta) {}  // The right stick, times the frame's length.

  // True to be told of the wheel and of drags on the objects below this one as well.
  virtual bool HearsChildren() const { return false; }
};

// Makes a collider in the world hide what lies under it from the pointer.
class PointerBlocker : public Component, public PointerHandler {};

// Handler lists for scene data. Of the mouse's buttons only the left one runs them.
class EventTrigger : public Component, public PointerHandler {
 public:
  static void Describe(Type<EventTrigger>& type);

  void OnClick() override { Run(onClick); }
  void OnHover(bool isOver) override { Run(isOver ? onHoverIn : onHoverOut); }
  void OnPress(bool isPressed) override { Run(isPressed ? onPress : onRelease); }
  void OnDragStart() override { Run(onDragStart); }
  void OnDrag(Vec2 delta) override { Run(onDrag); }
  void OnDragEnd() override { Run(onDragEnd); }

  HandlerList onClick, onHoverIn, onHoverOut, onPress, onRelease, onDragStart, onDrag, onDragEnd;

 private:
  static void Run(HandlerList& handlers);
};

// Lets code hear the pointer on any object. Listeners are given that object.
class EventListener : public Component, public PointerHandler {
 public:
  static EventListener& Of(Object& object) { return *object.GetOrAdd<EventListener>(); }

  void OnClick() override { onClick.Raise(&Owner()); }
  void OnHover(bool isOver) override { onHover.Raise(&Owner(), isOver); }
  void OnPress(bool isPressed) override { onPress.Raise(&Owner(), isPressed); }
  void OnDrag(Vec2 delta) override { onDrag.Raise(&Owner(), delta); }
  void OnDragEnd() override { onDragEnd.Raise(&Owner()); }

  CallbackList<Ref<Object>> onClick, onDragEnd;
  CallbackList<Ref<Object>, bool> onHover, onPress;
  CallbackList<Ref<Object>, Vec2> onDrag;
};

}  // namespace engine
