// The picking, coordinates and interface operations of ZubTool.
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/picking.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

Ref<Camera> OrMain(Ref<Camera> camera) { return camera ? camera : Camera::Main(); }

Ref<Camera> OrInterface(Ref<Camera> camera) {
  return camera || !EventCamera::Main() ? camera : EventCamera::Main()->Get<Camera>();
}

LayerMask MaskOf(std::string_view layerName) {
  return layerName.empty() ? LayerMask::All() : LayerMask::Of(Layer::Named(layerName));
}

Vec2 Convert(Vec2 point, const Ref<Camera>& from, const Ref<Camera>& to) {
  return from && to ? to->ScreenToWorld(from->WorldToScreen(point)) : Vec2();
}

}  // namespace

ZubTool::Objects ZubTool::PickObjects(Vec2 point, Ref<Camera> camera, LayerMask mask) {
  Objects objects;
  if (!OrMain(camera)) return objects;
  for (const Ref<Collider>& hit : Physics::AtPoint(GetWorldPos(point, camera).xy(), mask)) {
    objects.emplace_back(&hit->Owner());
  }
  return objects;
}

Ref<Object> ZubTool::PickObject(Vec2 point, Ref<Camera> camera, LayerMask mask) {
  return GetValueFromArray(PickObjects(point, camera, mask), 0);
}

Ref<Object> ZubTool::PickUIObject(Vec2 point) { return Picking::At(point, MaskOf("UIWidgets")); }

ZubTool::Objects ZubTool::GetPicksByFinger(Vec2 point, LayerMask mask, bool ignoreUI) {
  return ignoreUI || !PickUIObject(point) ? PickObjects(point, {}, mask) : Objects();
}

ZubTool::Objects ZubTool::GetPicksByFinger(Vec2 point, std::string_view layerName, bool ignoreUI) {
  return GetPicksByFinger(point, MaskOf(layerName), ignoreUI);
}

Ref<Object> ZubTool::GetPickByFinger(Vec2 point, LayerMask mask, bool ignoreUI) {
  return GetValueFromArray(GetPicksByFinger(point, mask, ignoreUI), 0);
}

Ref<Object> ZubTool::GetPickByFinger(Vec2 point, std::string_view layerName, bool ignoreUI) {
  return GetPickByFinger(point, MaskOf(layerName), ignoreUI);
}

Vec3 ZubTool::GetWorldPos(Vec2 screenPoint, Ref<Camera> camera) {
  return OrMain(camera)->ScreenToWorld(screenPoint);
}

Vec3 ZubTool::WorldToUIPosition(Vec3 from, Ref<Camera> uiCamera) {
  return Convert(from.xy(), Camera::Main(), OrInterface(uiCamera));
}

Vec3 ZubTool::UIToWorldPosition(Vec3 from, Ref<Camera> uiCamera) {
  return {Convert(from.xy(), OrInterface(uiCamera), Camera::Main()), from.z};
}

Vec3 ZubTool::WorldToScreenPos(Vec3 worldPoint, Ref<Camera> camera) {
  if (OrMain(camera)) return OrMain(camera)->WorldToScreen(worldPoint.xy());
  Log::Error("Camera can not be null");
  return {};
}

Vec2 ZubTool::GetCameraSizeInPixel(float orthographicSize) {
  return Vec2(Screen::Size().x / Screen::Size().y, 1) * (2 * orthographicSize * kPixelsPerUnit);
}

void ZubTool::AdaptiveUIRoot(int width, int height, Ref<UiRoot> uiRoot) {
  if (!uiRoot) return;
  const Vec2 screen = Screen::Size(), design(static_cast<float>(width), static_cast<float>(height));
  const bool taller = screen.y / screen.x > design.y / design.x;
  uiRoot->SetHeight(taller ? RoundToInt(design.x / screen.x * screen.y) : height);
}

void ZubTool::HoverObject(Ref<Object> object) {
  if (object && object->ActiveInHierarchy()) EventCamera::SetHovered(object);
}

void ZubTool::CleanHover() { EventCamera::SetHovered(nullptr); }

void ZubTool::PlayAudio(const AudioClip& clip, float volume, float pitch) {
  AudioSource::PlayOnce(clip, volume, pitch);
}

}  // namespace game
