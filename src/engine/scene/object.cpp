/*
 * Keeps the scene tree and works out world transforms from local ones on demand. Setters store a
 * local value and mark the object and all below it as moved; the next read of a world value
 * rebuilds the cached matrix from the parent's. Each object is owned by its parent's child list,
 * and the topmost parent is a hidden root that Parent and Path leave out. Changes to activity,
 * parent or components end in World::Refresh.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A parent scaled to zero can't be divided out, so the value stays as it is instead of becoming
// infinite.
float Ratio(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  World& world = World::Get();
  Object& object = World::AddChild(parent ? *parent : world.ActiveRoot(), std::move(name));
  object.layer_ = object.parent_->layer_;
  world.Refresh(object);
  return &object;
}

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Object::SetLayerInChildren(engine::Layer layer) {
  layer_ = layer;
  for (const auto& child : children_) child->SetLayerInChildren(layer);
}

// Only the object's own flag changes here. ActiveInHierarchy reads the separate active_, so an
// object can be set active and still be inactive in the tree.
void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::Get().Refresh(*this);
}

Ref<Object> Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
  Object* target = parent.get();
  if (!target) {
    // With no parent given, climb to the hidden root of the scene the object is in now, which need
    // not be the active scene.
    for (target = parent_; target->parent_;) target = target->parent_;
  }
  if (target == parent_) return;
  // Moving an object below itself would cut the pair off from the tree and make the walks up
  // through parent_ endless.
  if (target->IsInside(*this)) return Log::Error("{} 不能放进它自己里面", Path());

  // These are computed through the old parent, so they must be read before parent_ changes.
  const Vec3 position = Position(), scale = WorldScale();
  const float angle = Angle();
  const auto place = parent_->children_.begin() + SiblingIndex();
  // The target's list is a different vector, because an unchanged parent returned above. Growing
  // it therefore leaves `place` valid for the erase.
  target->children_.push_back(std::move(*place));
  parent_->children_.erase(place);
  parent_ = target;
  MarkMoved();
  if (keepWorldPlace) {
    const Vec3 above = parent_->WorldScale();
    // World scale is a plain product, so it is undone by division: a world scale of 6 below a
    // parent of 2 gives a local 3.
    scale_ = {Ratio(scale.x, above.x), Ratio(scale.y, above.y), Ratio(scale.z, above.z)};
    SetAngle(angle);
    SetPosition(position);
  }
  World::Get().Refresh(*this);
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<Object> Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // The first child with a matching name decides. If the rest of the path isn't below it, later
    // siblings of the same name are not tried.
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  int index = 0;
  while (parent_->children_[index].get() != this) ++index;
  return index;
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  // The object is already out of the list, so ChildCount is one less than before. Among three
  // siblings the index is clamped to 0..2, and 2 puts it last.
  siblings.insert(siblings.begin() + Clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Object::KeepAcrossScenes() {
  Object* persistent = World::Get().persistentRoot;
  if (!IsInside(*persistent)) SetParent(persistent);
}

void Object::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

void Object::SetLocalAngles(Vec3 angles) {
  angles_ = angles;
  MarkMoved();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_->ToLocal(position)); }
float Object::Angle() const { return angles_.z + (parent_ ? parent_->Angle() : 0); }
void Object::SetAngle(float degrees) { SetLocalAngle(degrees - parent_->Angle()); }
Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 Object::ToWorld(Vec3 local) const {
  return {LocalToWorld().Point(local.xy()), WorldZ() + local.z};
}

Vec3 Object::ToLocal(Vec3 world) const {
  return {LocalToWorld().Inverse().Point(world.xy()), world.z - WorldZ()};
}

void Object::MarkMoved() {
  // This relies on a rule: below a moved object everything is marked moved. Refresh keeps it by
  // bringing the parent up to date before it clears its own flag. Clearing moved_ elsewhere would
  // leave descendants with stale matrices.
  if (std::exchange(moved_, true)) return;  // Then so is everything below.
  for (const auto& child : children_) child->MarkMoved();
}

void Object::Refresh() const {
  world_ = Affine::From(position_.xy(), angles_.z, scale_.xy());
  if (angles_.x != 0 || angles_.y != 0) {
    // The factors apply after the turn about z and squeeze along the parent's axes. With y at 60
    // degrees the x parts of both axes are halved; the origin isn't touched.
    const Vec2 foreshortening{std::cos(angles_.y * kDegToRad), std::cos(angles_.x * kDegToRad)};
    world_.xAxis = world_.xAxis * foreshortening;
    world_.yAxis = world_.yAxis * foreshortening;
  }
  worldZ_ = position_.z;
  if (parent_) {
    // LocalToWorld refreshes the parent if needed, so its worldZ_ can be read directly on the next
    // line. Swapping the two lines could add an old depth.
    world_ = parent_->LocalToWorld() * world_;
    worldZ_ += parent_->worldZ_;
  }
  moved_ = false;
}

Ref<Component> Object::Add(const TypeInfo& type) {
  Component& component = World::Attach(*this, type, "");
  World::Get().Refresh(component);
  return &component;
}

Ref<Component> Object::FindComponent(Test test) const {
  for (const auto& component : components_) {
    if (test(component.get())) return component.get();
  }
  return nullptr;
}

Ref<Component> Object::FindInParents(Test test) const {
  const Ref<Component> own = FindComponent(test);
  return own || !parent_ ? own : parent_->FindInParents(test);
}

// Goes depth first and stops at the first hit. The starting object is searched even when it is
// inactive; Skip only leaves out children that are switched off, with all below them.
Ref<Component> Object::FindInChildren(Test test, Inactive inactive) const {
  Ref<Component> found = FindComponent(test);
  for (const auto& child : children_) {
    if (found) break;
    if (child->activeSelf_ || inactive == Inactive::Include) {
      found = child->FindInChildren(test, inactive);
    }
  }
  return found;
}

std::vector<Ref<Component>> Object::Collect(Test test, bool deep, Inactive inactive) const {
  std::vector<Ref<Component>> found;
  // The lambda gets itself as an argument because it can't name itself to recurse.
  const auto visit = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) {
      if (test(component.get())) found.emplace_back(component.get());
    }
    if (!deep) return;
    for (const auto& child : object.children_) {
      if (child->activeSelf_ || inactive == Inactive::Include) self(self, *child);
    }
  };
  visit(visit, *this);
  return found;
}

bool Object::Send(std::string_view method, const Values& args) {
  if (!active_) return false;
  bool heard = false;
  // The count is taken once, so components added by a called method don't get this message.
  // Indexing stays valid when such an addition makes the vector grow, where an iterator would not.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    if (const MethodInfo* described = components_[i]->Class().FindMethod(method)) {
      CallMethod(*components_[i], *described, args);
      heard = true;
    }
  }
  return heard;
}

bool Object::SendUp(std::string_view method, const Values& args) {
  bool heard = false;
  // With |= every level is called, even after one has answered; || would stop at the first. An
  // inactive object is passed over, but the walk goes on above it.
  for (Object* object = this; object; object = object->parent_) heard |= object->Send(method, args);
  return heard;
}

bool Object::SendDown(std::string_view method, const Values& args) {
  bool heard = Send(method, args);
  // Children returns a copy, so a method may change the tree during the walk.
  for (const Ref<Object>& child : Children()) heard |= child->SendDown(method, args);
  return heard;
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
  World& world = World::Get();
  Object& clone = World::Clone(*original, parent ? *parent : world.ActiveRoot());
  // The clone is complete, with its components and children, before anything in it is refreshed.
  world.Refresh(clone);
  return &clone;
}

void Destroy(Ref<Object> object) { World::Get().DestroyLater(object); }

}  // namespace engine
