/*
 * Gives renderers their place in the drawing order and reports when they come into view or leave
 * it. Creation numbers the renderer and may take a sorting layer from above; enabling finds its
 * clip box and enlists it with `Drawing`; disabling counts as leaving the view.
 */
#include "engine/render/renderer.h"

#include "engine/core/per_run.h"
#include "engine/render/drawing.h"

namespace engine {
namespace {

PerRun<uint32_t> renderersMade{0};

}  // namespace

void SortingScope::Describe(Type<SortingScope>& type) {
  type.Extends<Component>().Field("sortingLayer", &SortingScope::sortingLayer);
}

void ClipScope::Describe(Type<ClipScope>& type) {
  type.Extends<Component>().Field("size", &ClipScope::size).Field("offset", &ClipScope::offset);
}

void Renderer::Describe(Type<Renderer>& type) {
  type.Extends<Component>()
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("order", &Renderer::order)
      .Field("color", &Renderer::color);
}

Renderer::Renderer() : serial_(renderersMade()++) {}

void Renderer::WhenCreated() {
  // The default layer counts as unset, so below a scope a renderer cannot ask for the default by
  // naming it.
  if (sortingLayer != SortingLayer{}) return;
  if (const auto scope = Owner().GetInParents<SortingScope>()) sortingLayer = scope->sortingLayer;
}

void Renderer::WhenEnabled() {
  clip_ = Owner().GetInParents<ClipScope>();
  Drawing::Enlist(*this);
}

void Renderer::WhenDisabled() { SetVisible(false); }

void Renderer::SetVisible(bool visible) {
  // Stored before the handlers run, so they hear of changes and not of repeats.
  if (std::exchange(visible_, visible) == visible) return;
  for (const Ref<VisibilityHandler>& handler : Owner().GetAll<VisibilityHandler>()) {
    Guarded([&] { visible ? handler->OnBecameVisible() : handler->OnBecameInvisible(); });
  }
}

}  // namespace engine
