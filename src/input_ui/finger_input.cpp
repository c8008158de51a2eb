/*
 * Picks the objects under a finger and sends them each gesture as a named message, and moves a
 * picture in place of the system cursor. While a `ZubFinger` is enabled, a gesture arrives at its
 * `OnGesture...` handler, which picks objects and hands each to the matching `OnFinger...` method;
 * that one packs the values and sends the message. A `ZubInput` receives it by the name it
 * registered and remembers which finger pressed it. The lift does not come by message: `ZubInput`
 * hears the gesture itself and compares the finger. `FakeMouse` works apart from the rest and
 * polls the mouse in its update.
 */
#include "input_ui/finger_input.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/ui/event_camera.h"
#include "shell/app/zub_manager.h"
#include "shell/util/zub_tool.h"

namespace game {

void ZubFinger::Describe(Type<ZubFinger>& type) {
  type.Extends<BaseObject>()
      .Field("layerMask", &ZubFinger::layerMask)
      .Field("allowMultiTouch", &ZubFinger::allowMultiTouch);
}

void ZubFinger::OnCreate() {
  BaseObject::OnCreate();
  // The setting belongs to `Input` as a whole, not to this object. `allowMultiTouch` does not
  // change it: that field decides how many objects one finger reaches.
  Input::SetMultiTouch(false);
}

void ZubFinger::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(Gestures::On_FingerTap(), &ZubFinger::OnGestureFingerTap);
  ListenWhileEnabled(Gestures::On_FingerDown(), &ZubFinger::OnGestureFingerDown);
  ListenWhileEnabled(Gestures::On_FingerDragBegin(), &ZubFinger::OnGestureFingerDragBegin);
  ListenWhileEnabled(Gestures::On_FingerSwipe(), &ZubFinger::OnGestureFingerSwipe);
}

// What it listens to while enabled goes by itself.
void ZubFinger::OnDeactivateHandle() { BaseObject::OnDeactivateHandle(); }

Vec3 ZubFinger::GetWorldPos(Vec2 fingerPos) { return ZubTool::GetWorldPos(fingerPos); }

// When the interface's event camera takes neither mouse nor touch, world objects get nothing
// either. Without a manager or an event camera that test is skipped and picking goes on.
ZubFinger::Objects ZubFinger::GetPicksByFinger(Vec2 fingerPos) const {
  const Ref<ZubManager> manager = ZubManager::Current();
  const Ref<EventCamera> events = manager ? manager->uiEventCamera : nullptr;
  if (events && !events->useMouse && !events->useTouch) return {};
  if (allowMultiTouch) return ZubTool::GetPicksByFinger(fingerPos, layerMask, false);
  const Ref<Object> first = ZubTool::GetPickByFinger(fingerPos, layerMask, false);
  // A miss gives an empty list, not a list with a null in it, so the handlers' loops then call
  // nothing.
  return first ? Objects{first} : Objects{};
}

// The other overloads end here, so this one null check covers lists and positions as well.
void ZubFinger::Notify(Ref<Object> object, std::string_view message, const ZubFingerParam& param) {
  if (object) object->Send(message, {param});
}

void ZubFinger::Notify(const Objects& list, std::string_view message, const ZubFingerParam& param) {
  for (const Ref<Object>& object : list) Notify(object, message, param);
}

void ZubFinger::Notify(Vec2 fingerPos, std::string_view message,
                       const ZubFingerParam& param) const {
  Notify(GetPicksByFinger(fingerPos), message, param);
}

void ZubFinger::OnGestureFingerTap(int fingerIndex, Vec2 fingerPos, int tapCount) {
  for (const Ref<Object>& object : GetPicksByFinger(fingerPos)) {
    OnFingerTap(object, fingerIndex, fingerPos, tapCount);
  }
}

void ZubFinger::OnGestureFingerDown(int fingerIndex, Vec2 fingerPos) {
  for (const Ref<Object>& object : GetPicksByFinger(fingerPos)) {
    OnFingerDown(object, fingerIndex, fingerPos);
  }
}

void ZubFinger::OnGestureFingerDragBegin(int fingerIndex, Vec2 fingerPos, Vec2 startPos) {
  // Picks at the start point, because the finger has moved by now and may have left the object. A
  // drag from (100, 100) that is noticed at (130, 100) goes to what lies under (100, 100), and the
  // message carries both points.
  for (const Ref<Object>& object : GetPicksByFinger(startPos)) {
    OnFingerDragBegin(object, fingerIndex, fingerPos, startPos);
  }
}

void ZubFinger::OnGestureFingerSwipe(int fingerIndex, Vec2 startPos, SwipeDirection direction,
                                     float velocity) {
  // Like a drag, a swipe belongs to the object it began on, not to the one it ended over.
  for (const Ref<Object>& object : GetPicksByFinger(startPos)) {
    OnFingerSwipe(object, fingerIndex, startPos, direction, velocity);
  }
}

void ZubFinger::OnFingerTap(Ref<Object> object, int fingerIndex, Vec2 fingerPos, int tapCount) {
  Notify(object, "OnZubFingerTap",
         {.fingerIndex = fingerIndex, .fingerPos = fingerPos, .tapCount = tapCount});
}

void ZubFinger::OnFingerDown(Ref<Object> object, int fingerIndex, Vec2 fingerPos) {
  Notify(object, "OnZubFingerDown", {.fingerIndex = fingerIndex, .fingerPos = fingerPos});
}

void ZubFinger::OnFingerUp(Ref<Object> object, int fingerIndex, Vec2 fingerPos,
                           float timeHeldDown) {
  Notify(object, "OnZubFingerUp",
         {.fingerIndex = fingerIndex, .fingerPos = fingerPos, .timeHeldDown = timeHeldDown});
}

void ZubFinger::OnFingerDragBegin(Ref<Object> object, int fingerIndex, Vec2 fingerPos,
                                  Vec2 startPos) {
  Notify(object, "OnZubFingerDragBegin",
         {.fingerIndex = fingerIndex, .fingerPos = fingerPos, .startPos = startPos});
}

void ZubFinger::OnFingerSwipe(Ref<Object> object, int fingerIndex, Vec2 startPos,
                              SwipeDirection direction, float velocity) {
  Notify(object, "OnZubFingerSwipe",
         {.fingerIndex = fingerIndex,
          .startPos = startPos,
          .direction = direction,
          .velocity = velocity});
}

// These names must equal the strings that `ZubFinger` sends, since the message finds its method by
// name.
void ZubInput::Describe(Type<ZubInput>& type) {
  type.Extends<BaseObject>()
      .Method("OnZubFingerDown", &ZubInput::OnZubFingerDown)
      .Method("OnZubFingerTap", &ZubInput::OnZubFingerTap);
}

void ZubInput::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  ListenWhileEnabled(Gestures::On_FingerUp(), &ZubInput::OnGestureFingerUp);
}

void ZubInput::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  fingerIndex = -1;  // It will miss this finger's lift, and must not take another for it.
}

void ZubInput::OnZubFingerDown(const ZubFingerParam& param) {
  // The finger is remembered only while enabled, because the listener for its lift runs only then.
  // `OnTapDown` is called either way.
  if (Enabled()) fingerIndex = param.fingerIndex;
  OnTapDown(param.fingerPos);
}

void ZubInput::OnGestureFingerUp(int finger, Vec2 fingerPos, float timeHeldDown) {
  // The gesture reports any finger's lift. If finger 0 holds the object, the lift of finger 1 is
  // ignored; with nothing held, -1 matches no finger.
  if (finger != fingerIndex) return;
  // Cleared before the call, so the object already counts as released while `OnTapUp` runs.
  fingerIndex = -1;
  OnTapUp(fingerPos, timeHeldDown);
}

void FakeMouse::Describe(Type<FakeMouse>& type) {
  type.Extends<BaseObject>()
      .Field("mouseTarget", &FakeMouse::mouseTarget)
      .Field("uiCamera", &FakeMouse::uiCamera)
      .Method("CheckHideMouse", &FakeMouse::CheckHideMouse);
}

void FakeMouse::OnCreate() {
  BaseObject::OnCreate();
  CheckHideMouse();
}

void FakeMouse::Update() {
  // Repeated on every update, since the cursor may have been made visible again in the meantime.
  CheckHideMouse();
  if (Input::MousePosition() == oldMousePos) return;
  oldMousePos = Input::MousePosition();
  UpdateCursorPosition(oldMousePos);
}

void FakeMouse::CheckHideMouse() {
  if (Application::IsCursorVisible()) Application::SetCursorVisible(false);
}

void FakeMouse::UpdateCursorPosition(Vec2 screenPos) {
  const Vec2 screen = Screen::Size();
  // Clamping keeps the picture at the screen's edge when the pointer is outside. On a 1920 by 1080
  // screen, (2000, 540) gives (1, 0.5).
  const Vec2 viewport{Clamp01(screenPos.x / screen.x), Clamp01(screenPos.y / screen.y)};
  // Both references must be assigned before the mouse first moves; neither is checked.
  mouseTarget->SetPosition(uiCamera->ViewportToWorld(viewport));
}

}  // namespace game
