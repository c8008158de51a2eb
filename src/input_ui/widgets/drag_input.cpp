/*
 * Turns an object's drag events into begin, move and end hooks for subclasses. The shared
 * `currentDrag` lets one object hold the drag: a start claims it only when it is free, and moves
 * and ends from other objects are dropped. Disabling the object or its control gives the claim
 * back through `AbandonDrag`. Subclasses carry an object or its clone, turn finger positions into
 * angles, or offer rectangle maths. The circle stands apart and draws its ring through a
 * `DrawLine`.
 */
#include "input_ui/widgets/drag_input.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/ui/event_camera.h"
#include "input_ui/widgets/draw_line.h"
#include "shell/util/zub_tool.h"

namespace game {

void ZubDragInput::Describe(Type<ZubDragInput>& type) {
  type.Extends<ZubUIInput>()
      .Field("controlEnable", &ZubDragInput::controlEnable)
      .Method("SetControlEnable", &ZubDragInput::SetControlEnable);
}

Vec3 ZubDragInput::GetWorldPos(Vec2 fingerPos) { return ZubTool::GetWorldPos(fingerPos); }

void ZubDragInput::SetControlEnable(bool enable) {
  // The exchange yields the old value, so a call that changes nothing does not run
  // `ControlStateChanged`.
  if (std::exchange(controlEnable, enable) == enable) return;
  if (!enable && OwnsDrag()) AbandonDrag();
  ControlStateChanged();
}

void ZubDragInput::OnDragStart() {
  if (currentDrag() || !controlEnable) return;
  currentDrag() = &Owner();
  OnDragBeginHandle(EventCamera::LastPosition(), EventCamera::LastPosition());
}

void ZubDragInput::OnDrag(Vec2 delta) {
  if (OwnsDrag()) OnDragMoveHandle(EventCamera::LastPosition(), delta);
}

void ZubDragInput::OnDragEnd() {
  if (!OwnsDrag()) return;
  // Freed before the hook runs, so whatever the hook calls finds no drag in progress.
  currentDrag() = nullptr;
  OnDragEndHandle(EventCamera::LastPosition());
}

void ZubDragInput::OnDeactivateHandle() {
  ZubUIInput::OnDeactivateHandle();
  // Not guarded by `OwnsDrag`, since a carry begun by calling `OnDragBeginHandle` directly never
  // claimed `currentDrag`.
  AbandonDrag();
}

void ZubDragInput::AbandonDrag() {
  if (OwnsDrag()) currentDrag() = nullptr;
}

void ZubDragAndDrop::Describe(Type<ZubDragAndDrop>& type) {
  type.Extends<ZubDragInput>()
      .Field("cloneOnDrag", &ZubDragAndDrop::cloneOnDrag)
      .Field("useOffset", &ZubDragAndDrop::useOffset)
      .Field("dropLayerMask", &ZubDragAndDrop::dropLayerMask)
      .Method("ResetToOriginalPos", &ZubDragAndDrop::ResetToOriginalPos);
}

void ZubDragAndDrop::OnCreate() {
  ZubDragInput::OnCreate();
  originalPos = Owner().LocalPosition();
}

Ref<Object> ZubDragAndDrop::GetObjectByScreenPos(Vec2 screenPos) const {
  return ZubTool::PickObject2D(screenPos, nullptr, dropLayerMask);
}

void ZubDragAndDrop::ResetToOriginalPos() {
  if (mTransform) mTransform->SetLocalPosition(originalPos);
}

void ZubDragAndDrop::SetColliderEnable(bool enable) {
  if (!mTransform) mTransform = &Owner();
  if (const Ref<Collider> collider = mTransform->Get<Collider>()) collider->SetEnabled(enable);
}

void ZubDragAndDrop::OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) {
  carrying_ = true;
  mTransform = cloneOnDrag ? ZubTool::Instance(&Owner(), Owner().Parent()) : Ref<Object>(&Owner());
  // Keeps the grabbed point under the finger: an object at x 5 grabbed at 4.8 gets offset 0.2 and
  // does not jump. Without it the object's position snaps to the finger.
  offset = useOffset ? mTransform->Position() - GetWorldPos(fingerPos) : Vec3{};
  mTransform->SetPosition(GetWorldPos(fingerPos) + offset);
  SetColliderEnable(false);
  DragBegin(mTransform);
}

void ZubDragAndDrop::OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) {
  if (!mTransform) return;
  mTransform->SetPosition(GetWorldPos(fingerPos) + offset);
  DragMove(mTransform, GetObjectByScreenPos(fingerPos));
}

void ZubDragAndDrop::OnDragEndHandle(Vec2 fingerPos) {
  if (!mTransform) return;
  // A dragged original has its collider on again before the pick below, so `dropLayerMask` has to
  // keep it from being found as its own target.
  LetGo();
  DragEnd(mTransform, GetObjectByScreenPos(fingerPos));
}

void ZubDragAndDrop::AbandonDrag() {
  ZubDragInput::AbandonDrag();
  // `carrying_` keeps a deactivation without a carry from touching the collider.
  if (carrying_) LetGo();
}

void ZubDragAndDrop::LetGo() {
  carrying_ = false;
  if (mTransform != &Owner()) Destroy(mTransform);
  SetColliderEnable(true);
}

void ZubDragArea::Describe(Type<ZubDragArea>& type) {
  type.Extends<ZubDragInput>()
      .Field("offset", &ZubDragArea::offset)
      .Field("size", &ZubDragArea::size);
}

void ZubDragArea::GetBound(float& left, float& right, float& up, float& down) const {
  // An owner at (1, 1) with offset (1, 0) and size (4, 2) gives left 0, right 4, up 2, down 0.
  const Vec2 centre = Owner().Position().xy() + offset;
  left = centre.x - size.x / 2;
  right = centre.x + size.x / 2;
  up = centre.y + size.y / 2;
  down = centre.y - size.y / 2;
}

void ZubDragArea::RestricInRect(Vec2& pos) const {
  float left = 0, right = 0, up = 0, down = 0;
  GetBound(left, right, up, down);
  pos = {Clamp(pos.x, left, right), Clamp(pos.y, down, up)};
}

void ZubDragAround::Describe(Type<ZubDragAround>& type) {
  type.Extends<ZubDragInput>()
      .Field("offsetAngleZ", &ZubDragAround::offsetAngleZ)
      .Field("aroundAnchor", &ZubDragAround::aroundAnchor)
      .Field("fixAngle", &ZubDragAround::fixAngle);
}

void ZubDragAround::OnCreate() {
  ZubDragInput::OnCreate();
  if (!aroundAnchor) aroundAnchor = &Owner();
}

float ZubDragAround::GetAngle(Vec2 fingerPos, float offsetAngle) const {
  const float polar =
      ZubTool::PointToAnger(GetWorldPos(fingerPos).xy(), aroundAnchor->Position().xy());
  // The sum can leave the circle and is wrapped: 30 + 0 - 50 is -20, which becomes 340.
  return ZubTool::RotationBetween360(polar + offsetAngleZ - offsetAngle);
}

void ZubDragAround::OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) {
  const float angle = GetAngle(fingerPos, 0);
  // Must be set before the next line, whose `GetAngle` subtracts it. Grabbed at 100 while 30 is
  // shown, it is 70, so a move to 110 reports 40.
  cacheAngle = fixAngle ? angle - CurrentAngle() : 0;
  oldAngle = GetAngle(fingerPos);
  aroundCount = 0;
  OnDragAngleBeginHandle(angle, 0);
}

void ZubDragAround::OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) {
  const float angle = GetAngle(fingerPos);
  if (oldAngle > 0) {
    // A jump between the two ends of the scale means that zero was passed: 20 to 340 adds one, 340
    // to 20 takes it back.
    if (angle >= 300 && oldAngle <= 90) ++aroundCount;
    if (angle <= 90 && oldAngle >= 300) --aroundCount;
  }
  oldAngle = angle;
  OnDragAngleMoveHandle(angle, aroundCount);
}

void ZubDragAround::OnDragEndHandle(Vec2 fingerPos) {
  // Cleared first, so that the end hook gets the plain finger angle, as the begin hook did.
  cacheAngle = 0;
  OnDragAngleEndHandle(GetAngle(fingerPos), aroundCount);
}

void ZubCircle::Describe(Type<ZubCircle>& type) {
  type.Extends<BaseObject>()
      .Field("drawLine", &ZubCircle::drawLine)
      .Field("color", &ZubCircle::color)
      .Field("drawAtStart", &ZubCircle::drawAtStart)
      .Field("radius", &ZubCircle::radius)
      .Field("theta", &ZubCircle::theta)
      .Method("ReDraw", &ZubCircle::ReDraw);
}

void ZubCircle::OnStart() {
  BaseObject::OnStart();
  if (drawAtStart) ReDraw();
}

void ZubCircle::ReDraw() {
  drawLine->Clean();
  // Without this the loop would never reach a full turn.
  if (theta <= 0) return;
  const Vec2 first{radius, 0};
  Vec2 last = first;
  for (int i = 1; static_cast<float>(i) * theta < 2 * kPi; ++i) {
    const float angle = static_cast<float>(i) * theta;
    const Vec2 next = Vec2{std::cos(angle), std::sin(angle)} * radius;
    DrawLine(std::exchange(last, next), next);
  }
  // Closes the ring. With theta 0.1 the loop stops after i = 62, at 6.2 radians, and this 63rd
  // segment spans the rest.
  DrawLine(first, last);
}

void ZubCircle::DrawLine(Vec3 from, Vec3 to) { drawLine->DrawLineBy({from, to, color}); }

}  // namespace game
