/*
 * Draws the widgets under a panel in order of depth and fits interface roots to their camera.
 * Panel::Draw first takes opacity and clipping from the objects above, then Gather carries them
 * down the tree and notes them with each widget, so sorting by depth does not lose them. UiRoot
 * scales its object by the height that ShownHeight gives, which CanvasScaler derives from the
 * screen's shape.
 */
#include "engine/ui/panel.h"

#include <algorithm>

#include "engine/core/scratch.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace engine {

void Panel::Describe(Type<Panel>& type) { type.Extends<Renderer>().Field("alpha", &Panel::alpha); }

void Panel::Inherited::Take(const Object& object) {
  for (const auto& component : object.Components()) {
    if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
      opacity *= widget->alpha;
      if (!widget->clip) continue;
      // Nested clips narrow each other; a child cannot draw outside an outer one.
      clip = clip ? clip->Intersection(widget->WorldBounds()) : widget->WorldBounds();
    } else if (const auto* panel = dynamic_cast<const Panel*>(component.get())) {
      opacity *= panel->alpha;
    } else if (const auto* group = dynamic_cast<const WidgetGroup*>(component.get())) {
      opacity *= group->alpha;
    }
  }
}

// look is a copy, so what one child adds does not reach its siblings.
void Panel::Gather(const Object& object, Inherited look) {
  look.Take(object);
  if (look.opacity <= 0) return;
  for (const auto& component : object.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget && widget->Enabled()) items_.push_back({widget, look});
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = *object.Child(i);
    // A child with its own panel is left to that panel, which would otherwise draw the same
    // widgets again.
    if (child.ActiveSelf() && !child.Get<Panel>()) Gather(child, look);
  }
}

void Panel::Draw(DrawList& list) {
  Inherited look;
  look.opacity = fade;
  // Starts at the parent, because Gather takes the panel's own object; starting there would count
  // its alpha twice.
  for (Ref<Object> above = Owner().Parent(); above; above = above->Parent()) look.Take(*above);
  items_.clear();
  Gather(Owner(), look);
  InsertionSort(items_,
                [](const Item& a, const Item& b) { return a.widget->depth < b.widget->depth; });
  for (const Item& item : items_) {
    if (item.look.clip) list.PushClip(*item.look.clip);
    item.widget->Draw(list, Clamp01(item.look.opacity));
    if (item.look.clip) list.PopClip();
  }
}

void UiRoot::Describe(Type<UiRoot>& type) {
  type.Extends<Component>().Field("height", &UiRoot::height);
}

void UiRoot::SetHeight(int pixels) {
  height = pixels;
  Fit();
}

void UiRoot::Fit() {
  const Ref<Camera> camera = Camera::ForLayer(Owner().Layer());
  if (!camera || ShownHeight() <= 0) return;
  // The camera's size is half the height of its view. Size 5 and a shown height of 1000 give 0.01
  // world units per interface unit.
  const float unit = 2 * camera->size / ShownHeight();
  const Vec3 scale{unit, unit, 1};
  const Vec3 middle{camera->Owner().Position().xy(), Owner().Position().z};
  if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
  if (Owner().Position() != middle) Owner().SetPosition(middle);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Extends<UiRoot>()
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("match", &CanvasScaler::match);
}

float CanvasScaler::ShownHeight() const {
  // For a 1280 by 720 reference on a square screen this is 1280. The height shown is then 1280 at
  // match 0, 720 at match 1 and 960 at 0.5.
  const float showingWidth = referenceResolution.x * Screen::Size().y / Screen::Size().x;
  return std::pow(showingWidth, 1 - match) * std::pow(referenceResolution.y, match);
}

}  // namespace engine
