/*
 * Keeps the run's list of enabled cameras and turns world points into screen pixels. Cameras join
 * and leave the list as they are enabled and disabled; All puts it in order when asked, and Main
 * and ForLayer search it in that order.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Camera>>> cameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Extends<Component>()
      .Field("size", &Camera::size)
      .Field("depth", &Camera::depth)
      .Field("mask", &Camera::mask)
      .Field("clear", &Camera::clear)
      .Field("main", &Camera::main);
}

const std::vector<Ref<Camera>>& Camera::All() {
  auto& all = cameras();
  const auto lower = [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; };
  // `depth` is a plain field that may change at any time, so the order is checked on each call.
  // Equal depths keep their present order.
  if (!std::is_sorted(all.begin(), all.end(), lower))
    std::stable_sort(all.begin(), all.end(), lower);
  return all;
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : All()) {
    if (camera->main) return camera;
  }
  return nullptr;
}

Ref<Camera> Camera::ForLayer(Layer layer) {
  Ref<Camera> topmost;
  for (const Ref<Camera>& camera : All()) {
    // No early return: later cameras draw on top, so the last match wins.
    if (camera->mask.Has(layer)) topmost = camera;
  }
  return topmost;
}

Affine Camera::View() const {
  const Vec2 screen = Screen::Size();
  // Pixels per unit: size 5.4 on a screen 1080 high gives 1080 / 10.8 = 100.
  const float pixels = screen.y / (2 * size);
  const Affine fromWorld = Affine::From(Owner().Position().xy(), Owner().Angle(), {1, 1}).Inverse();
  return Affine::From(screen / 2, 0, {pixels, pixels}) * fromWorld;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  return ScreenToWorld(viewport * Screen::Size());
}

Rect Camera::WorldRect() const { return View().Inverse().Bounds({{}, Screen::Size()}); }

void Camera::WhenEnabled() { cameras().push_back(this); }

void Camera::WhenDisabled() { std::erase(cameras(), this); }

}  // namespace engine
