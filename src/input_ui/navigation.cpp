/*
 * Moves a single hover among items by direction, for control without a pointer. Active items stand
 * in a shared list, and `ZubNavigationControl` keeps the one that is hovered. A move asks that
 * item for its neighbour, found by a link or by position, and hands it to `SetHover`, which
 * announces the change. `ZubUINavigationItemExt` answers a change by scaling, by hovering in the
 * interface or by running a custom action, and passes a confirmation on to its button and trigger.
 */
#include "input_ui/navigation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_camera.h"

namespace game {
namespace {

// About the cosine of 45 degrees, so each direction takes in 45 degrees to either side. An item
// exactly on the diagonal scores 0.7071 and is found from both directions.
constexpr float kCone = 0.707f;

}  // namespace

void ZubNavigationItem::Describe(Type<ZubNavigationItem>& type) {
  type.Extends<BaseObject>()
      .Field("constraint", &ZubNavigationItem::constraint)
      .Field("group", &ZubNavigationItem::group)
      .Field("left", &ZubNavigationItem::left)
      .Field("right", &ZubNavigationItem::right)
      .Field("up", &ZubNavigationItem::up)
      .Field("down", &ZubNavigationItem::down)
      .Method("Hover", &ZubNavigationItem::Hover);
}

void ZubNavigationItem::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  list().push_back(this);
}

void ZubNavigationItem::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  std::erase(list(), this);
  // Gives up the hover too, so that the control does not keep pointing at an item that is no
  // longer in the list.
  ZubNavigationControl::ExitItem(this);
}

std::vector<Ref<ZubNavigationItem>> ZubNavigationItem::GetList(int group) {
  // Filters a copy; the shared list must keep the items of other groups.
  std::vector<Ref<ZubNavigationItem>> items = list();
  std::erase_if(items, [group](const auto& item) { return item->group != group; });
  return items;
}

Ref<ZubNavigationItem> ZubNavigationItem::Neighbour(ZubDirection dir) const {
  const auto find = [this](Ref<ZubNavigationItem> link, Vec2 way) -> Ref<ZubNavigationItem> {
    // An active link wins over everything else: it is followed whatever the constraint and
    // whatever the group of its target. A link to an inactive item falls through to the search.
    if (IsActive(link)) return link;
    const bool sideways = way.x != 0;
    const Constraint barring = sideways ? Constraint::Vertical : Constraint::Horizontal;
    if (constraint == Constraint::Explicit || constraint == barring) return nullptr;
    // The offset across the direction counts double, so aligned items are preferred. Moving right,
    // an item at (100, 0) scores 10000 and one at (80, 40) scores 6400 + 6400 = 12800, so the
    // first wins although the second is nearer.
    return sideways ? Get(way, 1, 2) : Get(way, 2, 1);
  };
  switch (dir) {
    case ZubDirection::left: return find(left, {-1, 0});
    case ZubDirection::right: return find(right, {1, 0});
    case ZubDirection::up: return find(up, {0, 1});
    case ZubDirection::down: return find(down, {0, -1});
    default: return nullptr;
  }
}

Ref<ZubNavigationItem> ZubNavigationItem::Get(Vec2 myDir, float x, float y) const {
  // Undoes the item's own rotation, so on a turned item "right" means its own right and not the
  // screen's.
  const Affine toOwnFrame = Affine::From({}, -Owner().Angle(), {1, 1});
  Ref<ZubNavigationItem> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Ref<ZubNavigationItem>& item : GetList(group)) {
    // Explicit items are not found by position; they are reached by links or by a direct `Hover`.
    if (item == this || item->constraint == Constraint::Explicit) continue;
    const Vec3 delta = GetCenter(item->Owner()) - GetCenter(Owner());
    const Vec3 local{toOwnFrame.Direction(delta.xy()), delta.z};
    if (Dot(myDir, local.Normalized().xy()) < kCone) continue;
    const float distance = (local * Vec3{x, y, 1}).SqrLength();
    // At equal distance the later item in the list replaces the earlier one.
    if (distance > bestDistance) continue;
    best = item;
    bestDistance = distance;
  }
  return best;
}

// Without a neighbour this passes null, which `SetHover` ignores, so the hover stays where it is
// at the edge of a group.
void ZubNavigationItem::Move(ZubDirection dir) { ZubNavigationControl::SetHover(Neighbour(dir)); }
void ZubNavigationItem::Hover() { ZubNavigationControl::SetHover(this); }
bool ZubNavigationItem::IsHover() const { return ZubNavigationControl::CurrentHoverItem() == this; }

void ZubNavigationControl::SetHover(Ref<ZubNavigationItem> item) {
  if (!item || IsHover(item)) return;
  // The old item is released before the new one is set, so listeners are called twice: first with
  // nothing hovered, then with the new item.
  CleanHover();
  currentHoverItem() = item;
  HoverItemChanged(item);
}

void ZubNavigationControl::CleanHover() {
  // The hover is emptied before the old item is told, so its `IsHover()` already answers false
  // while it reacts.
  HoverItemChanged(std::exchange(currentHoverItem(), nullptr));
}

// Acts only if the leaving item holds the hover. Unlike `CleanHover` it does not call the item
// itself, only the listeners.
void ZubNavigationControl::ExitItem(Ref<ZubNavigationItem> item) {
  if (!IsHover(item)) return;
  currentHoverItem() = nullptr;
  NotifityNavigationChanged();
}

void ZubNavigationControl::HoverItemChanged(Ref<ZubNavigationItem> item) {
  if (item) item->HoverStateChanged();
  NotifityNavigationChanged();
}

void ZubNavigationControl::Move(ZubDirection dir) {
  if (currentHoverItem()) currentHoverItem()->Move(dir);
}

// One step per call, with a fixed priority: left and up pressed together move left only.
void ZubNavigationControl::Move(bool left, bool right, bool up, bool down) {
  if (left) return MoveLeft();
  if (right) return MoveRight();
  if (up) return MoveUp();
  if (down) MoveDown();
}

void ZubUINavigationItemExt::Describe(Type<ZubUINavigationItemExt>& type) {
  using Self = ZubUINavigationItemExt;
  type.Extends<ZubNavigationItem>()
      .Field("m_UIEventtriguer", &Self::m_UIEventtriguer)
      .Field("m_UIButton", &Self::m_UIButton)
      .Field("m_TweenScaleCompt", &Self::m_TweenScaleCompt)
      .Field("startSelected", &Self::startSelected)
      .Field("needColliderAttached", &Self::needColliderAttached)
      .Field("reSelectOnActivated", &Self::reSelectOnActivated)
      .Field("onHoverChangedMode", &Self::onHoverChangedMode)
      .Field("scaleTargetObject", &Self::scaleTargetObject)
      .Field("scaleDuration", &Self::scaleDuration)
      .Field("m_OnZubNavigationCustomHover", &Self::m_OnZubNavigationCustomHover)
      .Field("tweenTarget", &Self::tweenTarget)
      .Field("hover", &Self::hover)
      .Method("OnConfirm", &Self::OnConfirm)
      .Method("SetReSelectOnActivate", &Self::SetReSelectOnActivate);
}

void ZubUINavigationItemExt::OnCreate() {
  ZubNavigationItem::OnCreate();
  InitZubUINavItem();
  // The resting scale, from which every hover scale is worked out.
  mScale = Owner().LocalScale();
}

void ZubUINavigationItemExt::InitZubUINavItem() {
  // References that were assigned beforehand are kept; only empty ones are looked up on the
  // object.
  if (!m_UIEventtriguer) m_UIEventtriguer = Get<EventTrigger>();
  if (!m_UIButton) m_UIButton = Get<Button>();
  OnNavigationChanged.Add(this, &ZubUINavigationItemExt::UpdateHover);
}

Ref<TweenScale> ZubUINavigationItemExt::TweenScaleCompt() {
  if (!m_TweenScaleCompt) m_TweenScaleCompt = Get<TweenScale>();
  return m_TweenScaleCompt;
}

void ZubUINavigationItemExt::OnStart() {
  ZubNavigationItem::OnStart();
  TakeStartHover();
}

void ZubUINavigationItemExt::OnActivateHandle() {
  ZubNavigationItem::OnActivateHandle();
  // Before the start this is left to `OnStart`, which takes the hover whether or not
  // `reSelectOnActivated` is set.
  if (isStarted && reSelectOnActivated) TakeStartHover();
}

void ZubUINavigationItemExt::TakeStartHover() {
  // With `needColliderAttached`, an item whose colliders are all disabled does not take the hover,
  // and neither does any item on a mobile device.
  if (!Device::IsMobile() && startSelected && (!needColliderAttached || isColliderEnabled())) {
    Hover();
  }
}

void ZubUINavigationItemExt::OnDeactivateHandle() {
  ZubNavigationItem::OnDeactivateHandle();
  const Ref<TweenScale> tween = isStarted && tweenTarget ? tweenTarget->Get<TweenScale>() : nullptr;
  if (!tween) return;
  tweenTarget->SetLocalScale(mScale);
  tween->SetEnabled(false);
}

bool ZubUINavigationItemExt::IsComponentsEnable(const std::vector<Ref<Component>>& components) {
  return std::any_of(components.begin(), components.end(), [](const Ref<Component>& component) {
    // Other kinds of component do not count, however many are enabled; one enabled collider is
    // enough.
    return component.As<Collider>() && component->Enabled();
  });
}

bool ZubUINavigationItemExt::isColliderEnabled() const {
  return Enabled() && Owner().ActiveInHierarchy() &&
         IsComponentsEnable(Owner().GetAll<Component>());
}

void ZubUINavigationItemExt::OnHoverChangedHandle() {
  // Scaling has to react to losing the hover as well, to shrink back. The other modes act only on
  // gaining it, hence the check that follows.
  if (onHoverChangedMode == HoverChangedMode::Scale_Object) return ScaleModeHandle();
  if (!IsHover()) return;
  if (onHoverChangedMode == HoverChangedMode::Default_UI) {
    EventCamera::SetHovered(&Owner());
  } else if (onHoverChangedMode == HoverChangedMode::ZubNavCustomInput) {
    m_OnZubNavigationCustomHover.Execute();
  }
}

void ZubUINavigationItemExt::ScaleModeHandle() {
  const Ref<Object> target = scaleTargetObject ? scaleTargetObject : Ref<Object>(&Owner());
  // Both ends are taken from the stored scale and not from the present one, so quick changes in
  // the middle of a tween do not add up. A resting scale of 1 with a hover factor of 1.1 goes to
  // 1.1 and back to 1.
  TweenScale::Begin(target, scaleDuration, IsHover() ? mScale * hover : mScale);
  if (m_UIButton) m_UIButton->SetState(IsHover() ? Button::State::Hover : Button::State::Normal);
}

// If both are present, both run, the button first; an action attached to each of them would happen
// twice.
void ZubUINavigationItemExt::OnConfirm() {
  if (m_UIButton) m_UIButton->Click();
  if (m_UIEventtriguer) m_UIEventtriguer->onClick.Execute();
}

}  // namespace game
