// Finger gestures for objects in the world, and a software cursor.
#pragma once

#include <string_view>
#include <vector>

#include "engine/input/gestures.h"
#include "shell/base/base_object.h"

namespace engine {
class Camera;
}

namespace game {

// Points are screen pixels. What a message does not concern is zero.
struct ZubFingerParam {
  int fingerIndex = 0;
  Vec2 fingerPos{}, startPos{};
  int tapCount = 0;
  float timeHeldDown = 0;
  SwipeDirection direction = SwipeDirection::None;
  float velocity = 0;
};

// Sends each gesture, as a message, to what lies under it. A widget on top takes it away.
class ZubFinger : public BaseObject {
 public:
  using Objects = std::vector<Ref<Object>>;

  static void Describe(Type<ZubFinger>& type);
  static Vec3 GetWorldPos(Vec2 fingerPos);

  Objects GetPicksByFinger(Vec2 fingerPos) const;
  static void Notify(Ref<Object> object, std::string_view message, const ZubFingerParam& param);
  static void Notify(const Objects& list, std::string_view message, const ZubFingerParam& param);
  void Notify(Vec2 fingerPos, std::string_view message, const ZubFingerParam& param) const;

  LayerMask layerMask;
  bool allowMultiTouch = false;  // Every object under the finger, not just the first.

 protected:
  virtual void OnGestureFingerTap(int fingerIndex, Vec2 fingerPos, int tapCount);
  virtual void OnGestureFingerDown(int fingerIndex, Vec2 fingerPos);
  virtual void OnGestureFingerDragBegin(int fingerIndex, Vec2 fingerPos, Vec2 startPos);
  virtual void OnGestureFingerSwipe(int fingerIndex, Vec2 startPos, SwipeDirection direction,
                                    float velocity);
  virtual void OnFingerTap(Ref<Object> object, int fingerIndex, Vec2 fingerPos, int tapCount);
  virtual void OnFingerDown(Ref<Object> object, int fingerIndex, Vec2 fingerPos);
  // No gesture leads here: a lift may happen anywhere, so `ZubInput` listens for it itself.
  virtual void OnFingerUp(Ref<Object> object, int fingerIndex, Vec2 fingerPos, float timeHeldDown);
  virtual void OnFingerDragBegin(Ref<Object> object, int fingerIndex, Vec2 fingerPos,
                                 Vec2 startPos);
  virtual void OnFingerSwipe(Ref<Object> object, int fingerIndex, Vec2 startPos,
                             SwipeDirection direction, float velocity);

  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

// Base of world objects that react to being pressed.
class ZubInput : public BaseObject {
 public:
  static void Describe(Type<ZubInput>& type);

  void OnZubFingerDown(const ZubFingerParam& param);
  void OnZubFingerTap(const ZubFingerParam& param) { OnTapClick(param.fingerPos, param.tapCount); }

 protected:
  virtual void OnGestureFingerUp(int finger, Vec2 fingerPos, float timeHeldDown);
  virtual void OnTapDown(Vec2 fingerPos) {}
  virtual void OnTapUp(Vec2 fingerPos, float timeHeldDown) {}  // Wherever the finger lifts.
  virtual void OnTapClick(Vec2 fingerPos, int tapCount) {}

  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

  int fingerIndex = -1;  // The finger that holds it down.
};

// Hides the system's cursor and moves a picture in its place.
class FakeMouse : public BaseObject {
 public:
  static void Describe(Type<FakeMouse>& type);

  void CheckHideMouse();
  void UpdateCursorPosition(Vec2 screenPos);

  Ref<Object> mouseTarget;
  Ref<Camera> uiCamera;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Vec2 oldMousePos;
};

}  // namespace game
