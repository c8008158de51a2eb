// A value from 0 to 1, perhaps in steps, shown by a thumb that moves across a box.
#pragma once

#include "input_ui/widgets/zub_ui_input.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace game {

class ZubUIProgressBar : public ZubUIInput {
 public:
  ENGINE_MEMBER_ENUM(FillDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

  static void Describe(Type<ZubUIProgressBar>& type);

  // The bar whose `onChange` is running.
  static inline PerRun<Ref<ZubUIProgressBar>> current;

  // On the nearest step.
  float value() const;
  void SetValue(float val) { Set(val, true); }
  // Before the bar has started, and within one step, it only stores the value.
  void Set(float val, bool notify);
  // -1 without steps.
  int CurrentStep() const;
  void SetCurrentStep(int step);
  float StepPercent() const;
  bool isHorizontal() const;
  bool isInverted() const;

  Ref<Camera> cachedCamera() const;
  Ref<Object> cachedTransform() const { return &Owner(); }
  Ref<Object> LimitTran() const { return background; }
  // The background's box. It only measures, so it is switched off when first found.
  Ref<BoxCollider> CurrentCollider();
  // In the space of the thumb's position.
  Rect GetLocalBound();
  float ScreenToValue(Vec2 screenPos);
  virtual float LocalToValue(Vec2 localPos);
  virtual void ForceUpdate();

  void OnPan(Vec2 delta) override;

  CallbackList<> onDragFinished;
  int numberOfSteps = 0;  // Below 2 it is continuous.
  Ref<Object> thumb;
  FillDirection fillDirection = FillDirection::LeftToRight;
  Ref<Object> background;
  float currentValue = 1;
  HandlerList onChange;

 protected:
  virtual void Upgrade() {}

  void OnStart() override;

 private:
  Vec2 BackgroundOrigin() const;
  void Notify();

  Ref<BoxCollider> mCollider;
  double nextPanTime = 0;
};

// Pressing its own collider jumps to the pointer; its thumb, given a collider, is dragged.
class ZubUISlider : public ZubUIProgressBar {
 public:
  static void Describe(Type<ZubUISlider>& type);

  bool ControlEnable() const { return controlEnable; }
  void SetControlEnable(bool enable) { controlEnable = enable; }
  bool isColliderEnabled() const;

  void OnPressBackground(Ref<Object> object, bool isPressed);
  void OnDragBackground(Ref<Object> object, Vec2 delta) { DragTo(0); }
  void OnDragBackgroundEnd(Ref<Object> object);
  void OnPressForeground(Ref<Object> object, bool isPressed);
  void OnDragForeground(Ref<Object> object, Vec2 delta) { DragTo(mOffset); }
  void OnDragForegroundEnd(Ref<Object> object) { OnDragBackgroundEnd(object); }
  void ExcutePressEvent() { onPress.Execute(); }
  void ExcuteReleaseEvent() { onRelease.Execute(); }
  void ExcuteDragStartEvent() { onDragStart.Execute(); }
  void ExcuteDragEndEvent() { onDragEnd.Execute(); }

  void OnPan(Vec2 delta) override;

  // `onDragStart` runs at every move of a drag.
  HandlerList onPress, onRelease, onDragStart, onDragEnd;

 protected:
  void OnStart() override;

 private:
  bool TakesPointer() const;
  float PointerValue();
  void ReportPress(bool isPressed);
  void DragTo(float offset);

  float mOffset = 0;
  bool controlEnable = true;
};

}  // namespace game
