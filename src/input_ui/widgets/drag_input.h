// Drags of one object at a time: moving it, keeping it in a rectangle, turning it about a point.
// Finger positions are screen pixels.
#pragma once

#include "input_ui/widgets/zub_ui_input.h"

namespace game {

class DrawLine;

// A drag that is cut short, by disabling it or by switching its control off, frees the others and
// runs no end hook.
class ZubDragInput : public ZubUIInput {
 public:
  static void Describe(Type<ZubDragInput>& type);
  static Vec3 GetWorldPos(Vec2 fingerPos);

  static inline PerRun<Ref<Object>> currentDrag;

  bool ControlEnable() const { return controlEnable; }
  void SetControlEnable(bool enable);

  // Public, so that a pad can carry things the same way.
  virtual void OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) {}
  virtual void OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) {}
  virtual void OnDragEndHandle(Vec2 fingerPos) {}

  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;

 protected:
  virtual void ControlStateChanged() {}
  virtual void AbandonDrag();

  void OnDeactivateHandle() override;

  bool controlEnable = true;

 private:
  bool OwnsDrag() const { return currentDrag() == &Owner(); }
};

// Nothing puts a dropped object back by itself.
class ZubDragAndDrop : public ZubDragInput {
 public:
  static void Describe(Type<ZubDragAndDrop>& type);

  Ref<Object> GetObjectByScreenPos(Vec2 screenPos) const;
  void ResetToOriginalPos();
  void SetColliderEnable(bool enable);

  void OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) override;
  void OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) override;
  void OnDragEndHandle(Vec2 fingerPos) override;

  bool cloneOnDrag = false;
  bool useOffset = true;
  LayerMask dropLayerMask = LayerMask::All();  // Must leave out the dragged object's own layer.

 protected:
  // `from` is what moves; `to` lies under the finger, and may be none.
  virtual void DragBegin(Ref<Object> from) {}
  virtual void DragMove(Ref<Object> from, Ref<Object> to) {}
  virtual void DragEnd(Ref<Object> from, Ref<Object> to) {}

  void OnCreate() override;
  void AbandonDrag() override;

  Ref<Object> mTransform;
  Vec3 offset;
  Vec3 originalPos;

 private:
  void LetGo();

  bool carrying_ = false;
};

class ZubDragArea : public ZubDragInput {
 public:
  static void Describe(Type<ZubDragArea>& type);

  // The rectangle's edges in the world.
  void GetBound(float& left, float& right, float& up, float& down) const;
  void RestricInRect(Vec2& pos) const;

  Vec2 offset, size;
};

// Angles run from 0 to 360, anticlockwise from the right. A full turn clockwise counts +1.
class ZubDragAround : public ZubDragInput {
 public:
  static void Describe(Type<ZubDragAround>& type);

  // The angle that the subclass shows.
  virtual float CurrentAngle() const { return 0; }
  float GetAngle(Vec2 fingerPos) const { return GetAngle(fingerPos, cacheAngle); }
  float GetAngle(Vec2 fingerPos, float offsetAngle) const;

  void OnDragBeginHandle(Vec2 fingerPos, Vec2 startPos) override;
  void OnDragMoveHandle(Vec2 fingerPos, Vec2 delta) override;
  void OnDragEndHandle(Vec2 fingerPos) override;

  float offsetAngleZ = 0;
  Ref<Object> aroundAnchor;  // By default its own object.
  bool fixAngle = true;      // Moves go on from `CurrentAngle`, wherever it was grabbed.

 protected:
  // Only the move's angle is corrected by `fixAngle`.
  virtual void OnDragAngleBeginHandle(float angle, int count) {}
  virtual void OnDragAngleMoveHandle(float angle, int count) {}
  virtual void OnDragAngleEndHandle(float angle, int count) {}

  void OnCreate() override;

  float oldAngle = -1;
  int aroundCount = 0;
  float cacheAngle = 0;
};

// A ring of straight segments about the line drawer's origin.
class ZubCircle : public BaseObject {
 public:
  static void Describe(Type<ZubCircle>& type);

  void ReDraw();
  void DrawLine(Vec3 from, Vec3 to);

  Ref<game::DrawLine> drawLine;
  Color color;
  bool drawAtStart = true;
  float radius = 1;
  float theta = 0.1f;  // Radians between points; with 0 or less nothing is drawn.

 protected:
  void OnStart() override;
};

}  // namespace game
