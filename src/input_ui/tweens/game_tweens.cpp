#include "input_ui/tweens/game_tweens.h"

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

template <class T>
void SetAlphas(const std::vector<Ref<T>>& targets, float alpha) {
  for (const Ref<T>& target : targets) {
    if (target) target->color.a = alpha;
  }
}

template <class T>
void SetColors(const std::vector<Ref<T>>& targets, Color color) {
  for (const Ref<T>& target : targets) {
    if (target) target->color = color;
  }
}

}  // namespace

Vec3 Bezier::GetPointAtTime(float t) const {
  const float rest = 1 - t;
  return start * (rest * rest * rest) + (start + startOffset) * (3 * rest * rest * t) +
         (end + endOffset) * (3 * rest * t * t) + end * (t * t * t);
}

void BezierTweenPosition::Describe(Type<BezierTweenPosition>& type) {
  type.Extends<Tween>()
      .Field("target", &BezierTweenPosition::target)
      .Field("start", &BezierTweenPosition::start)
      .Field("middle1", &BezierTweenPosition::middle1)
      .Field("middle2", &BezierTweenPosition::middle2)
      .Field("end", &BezierTweenPosition::end);
}

Ref<Object> BezierTweenPosition::CachedTransform() {
  if (!target) target = &Owner();
  return target;
}

Bezier BezierTweenPosition::Bezier() const {
  return {StartPosition(), MiddlePosition1(), MiddlePosition2(), EndPosition()};
}

Ref<ZubTweenAlpha> ZubTweenAlpha::Begin(Ref<Object> object, float duration, float from, float to) {
  return Tween::Begin<ZubTweenAlpha>(object, duration, from, to);
}

const std::vector<Ref<Sprite>>& ZubTweenAlpha::SpRenders() { return Gather(spRenders); }

const std::vector<Ref<Skeleton>>& ZubTweenAlpha::SkAnims() { return Gather(skAnims); }

const std::vector<Ref<Graphic>>& ZubTweenAlpha::UITextures() { return Gather(uiTextures); }

void ZubTweenAlpha::ChangeAlpha(float alpha) {
  SetAlphas(SpRenders(), alpha);
  SetAlphas(SkAnims(), alpha);
  SetAlphas(UITextures(), alpha);
}

void ZubTweenColor::WhenCreated() { Gather(spRenders); }

void ZubTweenColor::ChangeColor(Color color) { SetColors(Gather(spRenders), color); }

const std::vector<Ref<Line>>& ZubTweenLineColor::LineRenders() { return Gather(lineRenderers); }

void ZubTweenLineColor::ChangeColor(Color color) { SetColors(LineRenders(), color); }

Ref<TweenValue> TweenValue::Begin(Ref<Object> object, float duration, float fromValue,
                                  float toValue) {
  return Tween::Begin<TweenValue>(object, duration, fromValue, toValue);
}

}  // namespace game
