/*
 * Keeps the view's place as one distance, `scrolled_`, in design pixels from the start of the
 * content. Drags and the bar set it directly, while the wheel, `CenterOn` and the end of a drag
 * set `goal_`, towards which `LateUpdate` glides. `Refresh` then limits the distance, moves the
 * content to match and updates the bar.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

constexpr float kWheelStep = 110;
// At 60 frames a second, exp(-12 / 60) leaves about 82% of the way after each frame.
constexpr float kGlideRate = 12;  // The distance left shrinks by e this often a second.
constexpr float kCoastSeconds = 0.15f;

// The view hears drags on what is inside it, so without this, moving a slider there would scroll
// as well.
bool KeepsItsOwnDrags(Ref<Object> pressed) {
  return pressed && (pressed->Get<Slider>() || pressed->Get<DragItem>());
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Extends<Component>()
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("bar", &ScrollView::bar)
      .Method("ResetPosition", &ScrollView::ResetPosition)
      .Method("CenterOn", &ScrollView::CenterOn)
      .Method("ScrollBy", &ScrollView::ScrollBy);
}

void ScrollView::WhenCreated() {
  Get<Widget>()->clip = true;
  if (bar) bar->onChange.Add({this, &ScrollView::FollowBar});
}

float ScrollView::Range() const {
  const Vec2 excess =
      WidgetBounds(*content, Owner()).value_or(Rect{}).Size() - Get<Widget>()->Size();
  return std::max(horizontal ? excess.x : excess.y, 0.f);
}

float ScrollView::Position() const {
  const float range = Range();
  return range > 0 ? Clamp01(scrolled_ / range) : 0;
}

// Drops the goal, or the next `LateUpdate` would glide away again. `Refresh` limits an excessive
// position.
void ScrollView::SetPosition(float position) {
  goal_.reset();
  scrolled_ = position * Range();
  Refresh();
}

void ScrollView::FollowBar() { SetPosition(bar->Value()); }

void ScrollView::Refresh() {
  const float range = Range();
  scrolled_ = Clamp(scrolled_, 0.f, range);
  if (const std::optional<Rect> box = WidgetBounds(*content, Owner())) {
    const Rect window = Get<Widget>()->LocalBounds();
    // How far the content is scrolled at present. With its top at 350 and the window's at 300 that
    // is 50, so a `scrolled_` of 80 moves it up by 30. Measuring afresh also corrects for content
    // that has changed size.
    const float shown = horizontal ? window.min.x - box->min.x : box->max.y - window.max.y;
    content->SetLocalPosition(content->LocalPosition() + Forward() * (scrolled_ - shown));
  }
  if (!bar) return;
  // Quietly, because `FollowBar` listens to the bar and would cancel a glide.
  bar->SetValueQuietly(range > 0 ? scrolled_ / range : 0);
  bar->Get<Widget>()->alpha = range > 0 ? 1 : 0;
}

void ScrollView::CenterOn(Ref<Object> object) {
  Refresh();
  const Vec2 way = Get<Widget>()->LocalBounds().Center() - Owner().ToLocal(object->Position()).xy();
  // Otherwise `ScrollBy` would add the way to an old goal instead of the present place.
  goal_.reset();
  ScrollBy(Dot(way, Forward()));
}

// Counts from a pending goal, so two quick wheel steps of 110 add up to 220.
void ScrollView::ScrollBy(float distance) {
  goal_ = Clamp(goal_.value_or(scrolled_) + distance, 0.f, Range());
}

void ScrollView::OnPress(bool isPressed) {
  if (isPressed) goal_.reset();
}

void ScrollView::OnScroll(float delta) { ScrollBy(-delta * kWheelStep); }

void ScrollView::OnDrag(Vec2 delta) {
  if (KeepsItsOwnDrags(EventCamera::Current()->pressed)) return;
  const auto local = [this](Vec2 screen) {
    return Owner().ToLocal(Picking::ToWorld(Owner(), screen));
  };
  // The difference of two converted points turns a screen distance into a local one, whatever the
  // camera's position.
  const float distance = Dot((local(delta) - local({})).xy(), Forward());
  goal_.reset();
  scrolled_ += distance;
  if (Time::UnscaledDelta() > 0) dragSpeed_ = distance / Time::UnscaledDelta();
}

void ScrollView::OnDragEnd() { ScrollBy(dragSpeed_ * kCoastSeconds); }

void ScrollView::LateUpdate() {
  const float decay = std::exp(-kGlideRate * Time::UnscaledDelta());
  dragSpeed_ *= decay;
  if (goal_) {
    scrolled_ = Lerp(*goal_, scrolled_, decay);
    // The glide alone only ever gets closer, so the last half pixel is jumped and the goal
    // cleared.
    if (std::abs(*goal_ - scrolled_) < 0.5f) scrolled_ = *std::exchange(goal_, std::nullopt);
  }
  Refresh();
}

}  // namespace engine
