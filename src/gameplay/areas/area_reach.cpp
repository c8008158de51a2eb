#include "gameplay/areas/area_reach.h"

#include <algorithm>
#include <optional>

#include "engine/physics/collider.h"
#include "gameplay/areas/control_area.h"

namespace game {
namespace {

// Left free on either side of a cut: about the hero's own radius, so that he never touches both
// areas.
constexpr float kGap = 0.09f;
// Kept between a cut and either spot: more than a walk may stop short of it, along the floor; and
// across its depth, where walks come in flat, that part of it.
constexpr float kSpotClearanceX = 0.55f, kSpotClearanceY = 0.35f;

// Where to cut one area from another on one axis: the position, and whether the first keeps the
// low side; none when their spots are too close on that axis.
// It falls halfway between the things where they stand apart, else in the middle of the overlap.
std::optional<std::pair<float, bool>> Cut(float mine, float theirs, float myLow, float myHigh,
                                          float theirLow, float theirHigh, float overlapLow,
                                          float overlapHigh, float clearance) {
  const float low = std::min(mine, theirs) + clearance;
  const float high = std::max(mine, theirs) - clearance;
  if (low > high) return std::nullopt;
  float at = (overlapLow + overlapHigh) / 2;
  if (myHigh <= theirLow) at = (myHigh + theirLow) / 2;
  if (theirHigh <= myLow) at = (theirHigh + myLow) / 2;
  return std::pair{std::clamp(at, low, high), mine < theirs};
}

float Area(const Rect& box) { return box.Empty() ? 0 : box.Size().x * box.Size().y; }

void Apply(float& low, float& high, std::pair<float, bool> cut) {
  if (cut.second) high = std::min(high, cut.first - kGap);
  if (!cut.second) low = std::max(low, cut.first + kGap);
}

}  // namespace

void AreaReach::Describe(Type<AreaReach>& type) {
  type.Extends<BaseObject>().Field("thing", &AreaReach::thing).Field("margin", &AreaReach::margin);
}

void AreaReach::OnCreate() {
  if (const Ref<BoxCollider> zone = Owner().Get<BoxCollider>()) {
    size_ = zone->size;
    offset_ = zone->offset;
  }
}

void AreaReach::OnActivateHandle() {
  shown().push_back(this);
  Fit();
}

void AreaReach::OnDeactivateHandle() { std::erase(shown(), Ref<AreaReach>(this)); }

// Things come and go with the flags, and an area may be switched off by its puzzle.
void AreaReach::Update() { Fit(); }

bool AreaReach::Usable() const {
  const Ref<ControlArea> area = Owner().Get<ControlArea>();
  return thing && thing->ActiveInHierarchy() && area && area->ActiveAndEnabled();
}

Rect AreaReach::Thing() const {
  const Ref<Collider> tapped = thing ? thing->Get<Collider>() : Ref<Collider>();
  return tapped ? tapped->Bounds() : Rect{Spot(), Spot()};
}

bool AreaReach::OnFloor() const { return Thing().min.y < Spot().y; }

Rect AreaReach::Grown() const {
  const Affine& toWorld = Owner().LocalToWorld();
  const Rect band = Rect{toWorld.Point(offset_ - size_ / 2), toWorld.Point(offset_)}.Including(
      toWorld.Point(offset_ + size_ / 2));
  const Rect box = Thing();
  Rect reach = band.Union({box.min - Vec2(margin, margin), box.max + Vec2(margin, margin)});
  // In front of a thing on the wall, the floor is as deep as the band.
  if (!OnFloor()) reach.min.y = band.min.y;
  return reach;
}

void AreaReach::Fit() {
  const Ref<BoxCollider> zone = Owner().Get<BoxCollider>();
  if (!zone) return;
  Rect reach = Grown();
  for (const Ref<AreaReach>& other : shown()) {
    if (!other || other.get() == this || !other->Usable()) continue;
    const Rect theirs = other->Grown();
    // Decided on the grown areas alone, so that both sides make the same cut.
    if (!Grown().Overlaps(theirs)) continue;
    const Rect both = Grown().Intersection(theirs);
    const Vec2 mine = Spot(), yours = other->Spot();
    // Along the axis on which the cut takes less from the two.
    const Rect a = Thing(), b = other->Thing();
    const auto alongX = Cut(mine.x, yours.x, a.min.x, a.max.x, b.min.x, b.max.x, both.min.x,
                            both.max.x, kSpotClearanceX);
    const auto alongY = Cut(mine.y, yours.y, a.min.y, a.max.y, b.min.y, b.max.y, both.min.y,
                            both.max.y, kSpotClearanceY);
    // Counted on the floor only, which ends where the bands do.
    const auto loss = [&](bool x, std::pair<float, bool> cut) {
      Rect a = Grown(), b = theirs;
      a.max.y = std::min(a.max.y, mine.y + size_.y / 2);
      b.max.y = std::min(b.max.y, yours.y + other->size_.y / 2);
      const float before = Area(a) + Area(b);
      if (x) Apply(a.min.x, a.max.x, cut), Apply(b.min.x, b.max.x, {cut.first, !cut.second});
      if (!x) Apply(a.min.y, a.max.y, cut), Apply(b.min.y, b.max.y, {cut.first, !cut.second});
      return before - Area(a) - Area(b);
    };
    const bool useX = alongX && (!alongY || loss(true, *alongX) <= loss(false, *alongY));
    if (useX) Apply(reach.min.x, reach.max.x, *alongX);
    if (!useX && alongY) Apply(reach.min.y, reach.max.y, *alongY);
  }
  const Affine& toWorld = Owner().LocalToWorld();
  const auto local = [&](Vec2 v) {
    return Vec2(v.x / toWorld.xAxis.Length(), v.y / toWorld.yAxis.Length());
  };
  const Vec2 size = local(reach.Size()), offset = local(reach.Center() - toWorld.origin);
  if (size == zone->size && offset == zone->offset) return;
  zone->size = size;
  zone->offset = offset;
}

}  // namespace game
