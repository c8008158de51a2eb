/*
 * Keeps a value, places a thumb for it and turns pointer or pan input back into a value. Changes
 * made through `Set` are clamped and compared by step; only a visible change moves the thumb and
 * can run `onChange`. The background's box is the measure in both directions, in the space of the
 * thumb's position. The slider adds listeners on itself and its thumb, which feed the same path
 * and report presses and drags.
 */
#include "input_ui/widgets/progress_bar.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/picking.h"

namespace game {
namespace {

// The shortest time between two pan moves of a stepped bar.
constexpr double kPanRepeatSeconds = 0.3;

}  // namespace

void ZubUIProgressBar::Describe(Type<ZubUIProgressBar>& type) {
  type.Extends<ZubUIInput>()
      .Field("numberOfSteps", &ZubUIProgressBar::numberOfSteps)
      .Field("thumb", &ZubUIProgressBar::thumb)
      .Field("fillDirection", &ZubUIProgressBar::fillDirection)
      .Field("background", &ZubUIProgressBar::background)
      .Field("currentValue", &ZubUIProgressBar::currentValue)
      .Field("onChange", &ZubUIProgressBar::onChange)
      .Method("SetValue", &ZubUIProgressBar::SetValue)
      .Method("SetCurrentStep", &ZubUIProgressBar::SetCurrentStep);
}

void ZubUIProgressBar::OnStart() {
  ZubUIInput::OnStart();
  Upgrade();
  // Reports the starting value, but not from inside another bar's `onChange`, where `Notify` would
  // overwrite `current`.
  if (!current()) Notify();
  ForceUpdate();
}

float ZubUIProgressBar::value() const {
  if (numberOfSteps < 2) return currentValue;
  // With 5 steps a stored 0.6 is 2.4 steps, rounds to step 2 and reads as 0.5.
  return static_cast<float>(CurrentStep()) / static_cast<float>(numberOfSteps - 1);
}

int ZubUIProgressBar::CurrentStep() const {
  return numberOfSteps < 2 ? -1 : RoundToInt(currentValue * static_cast<float>(numberOfSteps - 1));
}

void ZubUIProgressBar::SetCurrentStep(int step) {
  if (numberOfSteps < 2) return Log::Error("numberOfSteps为0，无法通过step设置value");
  SetValue(static_cast<float>(step) / static_cast<float>(numberOfSteps - 1));
}

float ZubUIProgressBar::StepPercent() const {
  return numberOfSteps < 2 ? 0 : 1 / static_cast<float>(numberOfSteps - 1);
}

// Relies on the enum listing both horizontal directions first.
bool ZubUIProgressBar::isHorizontal() const { return fillDirection <= FillDirection::RightToLeft; }

bool ZubUIProgressBar::isInverted() const {
  return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
}

void ZubUIProgressBar::Set(float val, bool notify) {
  // Read before the store, to compare what is shown. With 5 steps, going from 0.5 to 0.6 still
  // reads 0.5 and stops here, while 0.65 reads 0.75 and goes on.
  const float before = value();
  currentValue = Clamp01(val);
  if (!isStarted || value() == before) return;
  // The thumb moves first, so handlers find it in place.
  ForceUpdate();
  if (notify && ActiveAndEnabled()) Notify();
}

void ZubUIProgressBar::Notify() {
  if (onChange.Empty()) return;
  current() = this;
  Guarded([this] { onChange.Execute(); });
  current() = nullptr;
}

Ref<Camera> ZubUIProgressBar::cachedCamera() const { return Camera::ForLayer(Owner().Layer()); }

Ref<BoxCollider> ZubUIProgressBar::CurrentCollider() {
  if (!mCollider && background) {
    mCollider = background->Get<BoxCollider>();
    if (mCollider) mCollider->SetEnabled(false);
  }
  return mCollider;
}

Vec2 ZubUIProgressBar::BackgroundOrigin() const {
  // The thumb's position is relative to the bar when the bar is its own background; otherwise
  // background and thumb are taken to share a parent, and the background's position is added.
  return background == &Owner() ? Vec2{} : background->LocalPosition().xy();
}

Rect ZubUIProgressBar::GetLocalBound() {
  if (!CurrentCollider()) return {};
  const Rect box = mCollider->LocalBox();
  return {box.min + BackgroundOrigin(), box.max + BackgroundOrigin()};
}

void ZubUIProgressBar::ForceUpdate() {
  if (!CurrentCollider() || !thumb) return;
  const Rect bound = GetLocalBound();
  // In a box from -100 to 100, value 0.25 puts the thumb at -50, or at 50 when inverted.
  const Vec2 along = Lerp(bound.min, bound.max, isInverted() ? 1 - value() : value());
  Vec3 place = thumb->LocalPosition();
  isHorizontal() ? place.x = along.x : place.y = along.y;
  thumb->SetLocalPosition(place);
}

float ZubUIProgressBar::ScreenToValue(Vec2 screenPos) {
  if (!background) return value();
  const Vec2 local = background->ToLocal(Picking::ToWorld(Owner(), screenPos)).xy();
  return LocalToValue(local + BackgroundOrigin());
}

float ZubUIProgressBar::LocalToValue(Vec2 localPos) {
  const Rect bound = GetLocalBound();
  float Vec2::*const axis = isHorizontal() ? &Vec2::x : &Vec2::y;
  // No collider gives an empty rectangle, so this also avoids a division by zero and leaves the
  // value as it is.
  if (bound.Size().*axis == 0) return value();
  // Not clamped: in a box from -100 to 100, 150 gives 1.25, which `Set` cuts to 1.
  const float along = (localPos - bound.min).*axis / bound.Size().*axis;
  return isInverted() ? 1 - along : along;
}

void ZubUIProgressBar::OnPan(Vec2 delta) {
  float amount = isHorizontal() ? delta.x : delta.y;
  if (numberOfSteps >= 2) {
    if (Time::Now() < nextPanTime) return;
    nextPanTime = Time::Now() + kPanRepeatSeconds;
    // Only the direction counts for a stepped bar. Zero is left out, because `copysign` would turn
    // it into a whole step.
    if (amount != 0) amount = std::copysign(StepPercent(), amount);
  }
  if (Enabled()) SetValue(currentValue + (isInverted() ? -amount : amount));
}

void ZubUISlider::Describe(Type<ZubUISlider>& type) {
  type.Extends<ZubUIProgressBar>()
      .Field("onPress", &ZubUISlider::onPress)
      .Field("onRelease", &ZubUISlider::onRelease)
      .Field("onDragStart", &ZubUISlider::onDragStart)
      .Field("onDragEnd", &ZubUISlider::onDragEnd)
      .Field("controlEnable", &ZubUISlider::controlEnable)
      .Method("SetControlEnable", &ZubUISlider::SetControlEnable);
}

void ZubUISlider::OnStart() {
  ZubUIProgressBar::OnStart();
  EventListener& own = EventListener::Of(Owner());
  own.onPress.Add(this, &ZubUISlider::OnPressBackground);
  own.onDrag.Add(this, &ZubUISlider::OnDragBackground);
  own.onDragEnd.Add(this, &ZubUISlider::OnDragBackgroundEnd);
  // A thumb without a collider gets no listeners; the slider's own stay in use.
  if (!thumb || !thumb->Get<Collider>()) return;
  EventListener& onThumb = EventListener::Of(*thumb);
  onThumb.onPress.Add(this, &ZubUISlider::OnPressForeground);
  onThumb.onDrag.Add(this, &ZubUISlider::OnDragForeground);
  onThumb.onDragEnd.Add(this, &ZubUISlider::OnDragForegroundEnd);
}

bool ZubUISlider::isColliderEnabled() const {
  const Ref<Collider> collider = Get<Collider>();
  return collider && collider->Enabled();
}

bool ZubUISlider::TakesPointer() const {
  // On a controller the pointer is ignored and `OnPan` moves the slider.
  return controlEnable && EventCamera::Scheme() != ControlScheme::Controller;
}

float ZubUISlider::PointerValue() { return ScreenToValue(EventCamera::LastPosition()); }

void ZubUISlider::OnPressBackground(Ref<Object> object, bool isPressed) {
  if (!TakesPointer()) return;
  // Runs on release as well, so the release handlers read the final value.
  SetValue(PointerValue());
  ReportPress(isPressed);
}

void ZubUISlider::OnPressForeground(Ref<Object> object, bool isPressed) {
  if (!TakesPointer()) return;
  // Grabbing the thumb leaves the value alone. At 0.5 with the pointer at 0.53 the offset is
  // -0.03, which `DragTo` adds so that the thumb does not jump.
  if (isPressed) mOffset = value() - PointerValue();
  ReportPress(isPressed);
}

void ZubUISlider::ReportPress(bool isPressed) {
  if (isPressed) return ExcutePressEvent();
  // Raised at every accepted release, even if nothing was dragged, and before `onRelease`.
  onDragFinished.Raise();
  ExcuteReleaseEvent();
}

void ZubUISlider::DragTo(float offset) {
  if (!TakesPointer()) return;
  SetValue(offset + PointerValue());
  ExcuteDragStartEvent();
}

void ZubUISlider::OnDragBackgroundEnd(Ref<Object> object) {
  // The control scheme is not asked, so a drag still ends after a switch to the controller.
  if (controlEnable) ExcuteDragEndEvent();
}

void ZubUISlider::OnPan(Vec2 delta) {
  if (Enabled() && isColliderEnabled() && controlEnable) ZubUIProgressBar::OnPan(delta);
}

}  // namespace game
