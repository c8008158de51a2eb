/*
 * Applies eased factors to transforms, alpha and colour, and pulls objects to a point with a
 * spring. The Begin helpers take the object's present value as the start; Apply then writes the
 * interpolated value at each sample. SpringPosition is no tween: it has no duration and works from
 * the current position each update.
 */
#include "engine/animation/tweens.h"

#include <cmath>

#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine {

void TweenPosition::Describe(Type<TweenPosition>& type) {
  type.Extends<RangeTween>().Field("worldSpace", &TweenPosition::worldSpace);
}

Ref<TweenPosition> TweenPosition::Begin(Ref<Object> object, float duration, Vec3 to) {
  // Begin leaves worldSpace alone, so it is cleared here first. The second Begin finds the same
  // tween and, without a duration, samples at once; the local start and end must not be applied as
  // world positions by then.
  const Ref<TweenPosition> tween = Tween::Begin<TweenPosition>(object, duration);
  tween->worldSpace = false;
  return Tween::Begin<TweenPosition>(object, duration, object->LocalPosition(), to);
}

void TweenPosition::Apply(float factor) {
  if (worldSpace) return Owner().SetPosition(At(factor));
  Owner().SetLocalPosition(At(factor));
}

Ref<TweenScale> TweenScale::Begin(Ref<Object> object, float duration, Vec3 to) {
  return Tween::Begin<TweenScale>(object, duration, object->LocalScale(), to);
}

void TweenScale::Apply(float factor) { Owner().SetLocalScale(At(factor)); }

void TweenRotation::Angles::Read(Reader& reader, const Data& data) {
  // A single 90 sets z and leaves x and y as they were.
  if (data.IsScalar()) return reader.Read(data, z);
  reader.Read(data, static_cast<Vec3&>(*this));
}

void TweenRotation::Describe(Type<TweenRotation>& type) {
  type.Extends<Tween>().Field("from", &TweenRotation::from).Field("to", &TweenRotation::to);
}

void SpringPosition::Describe(Type<SpringPosition>& type) {
  type.Extends<Component>()
      .Field("target", &SpringPosition::target)
      .Field("strength", &SpringPosition::strength);
}

void SpringPosition::Update() {
  constexpr float kNear = 1e-3f;
  // The exponential makes the pull independent of the frame rate: at strength 10, one step of 0.1
  // s covers about 63% of the way, and so do two of 0.05 s.
  const Vec3 next = Lerp(Owner().LocalPosition(), target, 1 - std::exp(-strength * Time::Delta()));
  if ((next - target).SqrLength() > kNear * kNear) return Owner().SetLocalPosition(next);
  Owner().SetLocalPosition(target);
  SetEnabled(false);
}

void TweenRotation::Apply(float factor) {
  // At exactly 1 the end is used as given, free of rounding.
  Owner().SetLocalAngles(factor == 1 ? Vec3(to) : Lerp<Vec3>(from, to, factor));
}

void TweenAlpha::Apply(float factor) {
  // A curve may overshoot, so the result is clamped.
  const float alpha = Clamp01(At(factor));
  if (const Ref<Panel> panel = Get<Panel>()) {
    panel->alpha = alpha;
  } else if (const Ref<Widget> widget = Get<Widget>()) {
    widget->alpha = alpha;
  } else if (const Ref<WidgetGroup> group = Get<WidgetGroup>()) {
    group->alpha = alpha;
  }
  // Widgets inherit their alpha through the panels; sprites and skeletons among them do not.
  for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>(Inactive::Include)) {
    if (!renderer.As<Panel>()) renderer->fade = alpha;
  }
}

void TweenColor::Apply(float factor) {
  // Here the factor is clamped, not the result, so an overshooting curve never leaves the range
  // between the two colours.
  const Color color = At(Clamp01(factor));
  if (const Ref<Widget> widget = Get<Widget>()) {
    widget->color = color;
  } else if (const Ref<Renderer> renderer = Get<Renderer>()) {
    renderer->color = color;
  }
}

}  // namespace engine
