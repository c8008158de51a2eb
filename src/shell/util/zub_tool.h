// Small operations shared by the whole game. Screen points are pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input_event.h"
#include "engine/scene/scenes.h"
#include "game.h"

namespace engine {
struct AudioClip;
class Camera;
class Tween;
class UiRoot;
}  // namespace engine

namespace game {

class TriggerObject;

class ZubTool {
 public:
  using Objects = std::vector<Ref<Object>>;

  static inline PerRun<CallbackList<>> On_VolumeChanged;

  // Picking. No camera means the main camera. The world is flat and has one kind of collider, so
  // the 2D picks and the others find the same objects, nearest first.
  static Objects PickObjects(Vec2 point, Ref<Camera> camera = {},
                             LayerMask mask = LayerMask::All());
  static Ref<Object> PickObject(Vec2 point, Ref<Camera> camera = {},
                                LayerMask mask = LayerMask::All());
  static Objects PickObjects2D(Vec2 point, Ref<Camera> camera = {},
                               LayerMask mask = LayerMask::All()) {
    return PickObjects(point, camera, mask);
  }
  static Ref<Object> PickObject2D(Vec2 point, Ref<Camera> camera = {},
                                  LayerMask mask = LayerMask::All()) {
    return PickObject(point, camera, mask);
  }
  static Ref<Object> PickUIObject(Vec2 point);
  // Nothing under a widget, unless `ignoreUI`. An empty layer name means every layer.
  static Ref<Object> GetPickByFinger(Vec2 point, LayerMask mask, bool ignoreUI);
  static Ref<Object> GetPickByFinger(Vec2 point, std::string_view layerName, bool ignoreUI = false);
  static Objects GetPicksByFinger(Vec2 point, LayerMask mask, bool ignoreUI);
  static Objects GetPicksByFinger(Vec2 point, std::string_view layerName, bool ignoreUI = false);

  // Coordinates.
  static Vec3 GetWorldPos(Vec2 screenPoint, Ref<Camera> camera = {});
  static Vec3 WorldToUIPosition(Vec3 from, Ref<Camera> uiCamera = {});
  static Vec3 UIToWorldPosition(Vec3 from, Ref<Camera> uiCamera = {});
  static Vec3 WorldToScreenPos(Vec3 worldPoint, Ref<Camera> camera = {});
  static Vec2 GetCameraSizeInPixel(float orthographicSize);
  // Gives the root the design height at which the whole design size shows.
  static void AdaptiveUIRoot(int width, int height, Ref<UiRoot> uiRoot);
  static void AdaptiveUIRoot(float width, float height, Ref<UiRoot> uiRoot) {
    AdaptiveUIRoot(static_cast<int>(width), static_cast<int>(height), uiRoot);
  }

  // Objects.
  static Ref<Object> Instance(Ref<Object> original, Ref<Object> parent) {
    return Instantiate(original, parent);
  }
  // The children are detached at once and destroyed at the end of the frame.
  static void CleanChildren(Ref<Object> transform);
  static void DestroyObject(Ref<Object> object) { Destroy(object); }
  static void DestroyArray(const Objects& objects);
  template <class T>
  static std::vector<Ref<T>> FindActive() {
    return Scenes::FindAll<T>();
  }
  static void SetColliderTrigger(Ref<Object> object, bool trigger, bool includeChildren = false);
  static void SendMessageToObject(std::string_view objectName, std::string_view methodName,
                                  const Value& argument);
  // Skips missing entries.
  static void TurnTriggers(const std::vector<Ref<TriggerObject>>& triggers, bool on);
  static void HoverObject(Ref<Object> object);
  static void CleanHover();
  static void PlayAudio(const AudioClip& clip, float volume = 1, float pitch = 1);
  static void ReplayUITween(Ref<Tween> tween, bool forward, bool reset = true);

  // Bits. Positions count from 1; enumeration values and layers from 0.
  static constexpr bool BitCheck(int state, int pos) { return (state & Bit(pos - 1)) != 0; }
  static constexpr int BitAdd(int state, int pos) { return state | Bit(pos - 1); }
  static constexpr int BitDel(int state, int pos) { return state & ~Bit(pos - 1); }
  static constexpr bool IsEnumValueInMask(int mask, int value) { return (mask & Bit(value)) != 0; }
  static constexpr bool IsValueInMask(int mask, int value) { return (mask & value) == value; }
  static bool IsInLayerMask(Layer layer, LayerMask mask) { return mask.Has(layer); }
  static bool IsInLayerMask(Layer layer, std::string_view name) {
    return layer == Layer::Named(name);
  }
  static bool IsInLayerMask(const Object& object, LayerMask mask) {
    return mask.Has(object.Layer());
  }
  static bool IsInLayerMask(const Object& object, std::string_view layerName) {
    return IsInLayerMask(object.Layer(), layerName);
  }
  static LayerMask AddToLayerMask(LayerMask mask, Layer layer) {
    return {mask.bits | LayerMask::Of(layer).bits};
  }
  static LayerMask RemoveFromLayerMask(LayerMask mask, Layer layer) {
    return {mask.bits & ~LayerMask::Of(layer).bits};
  }

  // Angles, in degrees.
  static constexpr float Rotation2Radian(float degrees) { return degrees * kPi / 180; }
  static constexpr float Radian2Rotation(float radians) { return radians * 180 / kPi; }
  static Vec2 Rotation2Point(Vec2 point, float degrees);
  // Anticlockwise from the left: down is 90, right 180, up 270.
  static float PointToAnger(Vec2 from, Vec2 to);
  static float RotationBetween360(float degrees);
  static float GetZAngleByDirection(Vec2 direction);
  // Turns the object's up towards the direction.
  static void LookAtDirection(Object& transform, Vec2 direction, float zOffset = 0);
  // `checkRot` as a positive or a negative angle, whichever is nearer to `rot`.
  static float GetNearestRotation(float rot, float checkRot);
  static float GetRotationZ(Vec2 normal);

  // The first number of a generator made from the seed; 0 means `DefaultSeed`. `max` is excluded.
  static int RandomRange(int min, int max, int seed = 0);
  static float RandomRange(float min, float max, int seed = 0);
  static int DefaultSeed();

  // Texts and lists.
  static std::string FixZero(int number, int length);
  template <class T>
  static T GetValueFromArray(const std::vector<T>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T{};
  }
  // Points along the Bezier curve that has `points` as its control points.
  static std::vector<Vec2> ExchangeSmoothCurve(const std::vector<Vec2>& points, float smoothness);
  static std::string RemoveRichTags(std::string text);

  // The application.
  static void Quit();
  static void OpenURL(const std::string& url);
  static void CopyToClipboard(const std::string& text);
  static void RevealInFinder(const std::string& folder) {}
  static std::string GetCurrentStack();
  // Runs the command line through the system's shell and waits for it.
  static void ProcessCommand(const std::string& command, const std::string& argument,
                             const std::string& workingDirectory = "");
  static bool GetKeyDown(Key key1, std::optional<Key> key2 = {});
  static bool GetKeyUp(Key key1, std::optional<Key> key2 = {});
  static bool GetKeyPress(Key key1, std::optional<Key> key2 = {});

 private:
  static constexpr int Bit(int index) { return static_cast<int>(1u << (index & 31)); }
};

}  // namespace game
