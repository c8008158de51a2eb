/*
 * Builds the tree of objects and components and takes each component through creation, enabling,
 * starting and destruction. Adding, attaching and cloning only shape the tree; `Refresh` then
 * compares the state a component should have with the one it has and calls the hooks that are due.
 * Live components stand in one list, which the update rounds walk after starting the new ones.
 * Destruction marks things dead, refreshes them and frees them last.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<World> world;

void LogFailure(const Component& component, const std::exception& error) {
  Log::Error("{} on {}: {}", component.Class().name, component.Owner().Path(), error.what());
}

// The address that the component's own description counts from.
void* Instance(Component& component) { return dynamic_cast<void*>(&component); }

// Pairs the fields by position, the first of `from` with the first of `to`, so both must be of the
// same class.
void CopyFields(Component& from, Component& to) {
  std::vector<const void*> values;
  from.Class().ForEachField(Instance(from),
                            [&](const FieldInfo&, void* value) { values.push_back(value); });
  size_t next = 0;
  to.Class().ForEachField(Instance(to), [&](const FieldInfo& field, void* value) {
    field.ops->copy(values[next++], value);
  });
}

template <class T>
void Erase(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  std::unique_ptr<T> taken;  // Dies only once the list is whole again.
  for (auto& owner : owners) {
    if (owner.get() == &item) taken = std::move(owner);
  }
  std::erase(owners, nullptr);
}

}  // namespace

World& World::Get() { return world(); }

// `roots` is declared before `persistentRoot` and so exists when `AddRoot` runs here. This root
// becomes `roots[0]`, which `DestroyEverything` counts on.
World::World() : persistentRoot(&AddRoot("", true)) {}

Object& World::AddRoot(std::string name, bool active) {
  Object& root = *roots.emplace_back(new Object(std::move(name)));
  root.activeSelf_ = root.active_ = active;
  return root;
}

Object& World::ActiveRoot() {
  for (const auto& root : roots) {
    if (!activeRoot && root->active_ && root.get() != persistentRoot) activeRoot = root.get();
  }
  if (!activeRoot) activeRoot = &AddRoot("", true);
  return *activeRoot;
}

Object& World::AddChild(Object& parent, std::string name) {
  Object& child = *parent.children_.emplace_back(new Object(std::move(name)));
  child.parent_ = &parent;
  return child;
}

Component& World::Attach(Object& owner, const TypeInfo& type, std::string alias) {
  if (!type.create) throw Error(type.name + " 是抽象类");
  Component& component = *owner.components_.emplace_back(type.create());
  component.owner_ = &owner;
  component.class_ = &type;
  component.alias_ = std::move(alias);
  return component;
}

Object& World::Clone(const Object& original, Object& parent) {
  // Built aside, since `parent` may lie inside the original.
  Object holder("");
  Remapping remapping;
  Object& clone = CloneTree(original, holder, remapping);
  // Remapped only once the whole copy stands, as a field may refer to something further on in the
  // tree.
  for (const Ref<Component>& part : clone.GetAllInChildren<Component>(Inactive::Include)) {
    remapping.ApplyToFields(part->Class(), Instance(*part));
  }
  parent.children_.push_back(std::move(holder.children_.front()));
  clone.parent_ = &parent;
  return clone;
}

Object& World::CloneTree(const Object& original, Object& parent, Remapping& remapping) {
  Object& clone = AddChild(parent, original.name_);
  clone.tag_ = original.tag_;
  clone.layer_ = original.layer_;
  clone.position_ = original.position_;
  clone.angles_ = original.angles_;
  clone.scale_ = original.scale_;
  clone.activeSelf_ = original.activeSelf_;
  remapping.Add(&original, &clone);
  for (const auto& component : original.components_) {
    Component& copy = Attach(clone, *component->class_, component->alias_);
    CopyFields(*component, copy);
    remapping.Add(component.get(), &copy);
  }
  for (const auto& child : original.children_) CloneTree(*child, clone, remapping);
  return clone;
}

void World::SpreadActive(Object& object, std::vector<Component*>& changed) {
  const bool active =
      object.activeSelf_ && !object.dead_ && (!object.parent_ || object.parent_->active_);
  // Children depend on their parent only through `active_`, so where that holds still nothing
  // below needs a visit. A child with `activeSelf_` off under a parent that turns on stays off,
  // and its branch is skipped.
  if (active == object.active_) return;
  object.active_ = active;
  for (const auto& component : object.components_) changed.push_back(component.get());
  for (const auto& child : object.children_) SpreadActive(*child, changed);
}

void World::Refresh(Object& object) {
  // Hooks may reshape the tree but never free any of it, so the list stays good.
  std::vector<Component*> changed;
  SpreadActive(object, changed);
  for (Component* component : changed) {
    // Asked again rather than remembered, as a hook earlier in the list may have switched the
    // object back.
    if (!component->owner_->active_) component->StopRoutines();
    Refresh(*component);
  }
}

void World::Refresh(Component& component) {
  // `WhenCreated` may itself cause a refresh; that one is ignored, and the check after the hook
  // takes up whatever changed.
  if (component.creating_) return;
  if (!component.created_ && component.owner_->active_ && !component.dead_) {
    component.created_ = component.creating_ = true;
    Call(component, &Component::WhenCreated);
    component.creating_ = false;
  }
  const bool live = component.owner_->active_ && component.enabled_ && !component.dead_;
  if (live == component.live_) return;
  // Recorded before the hook runs, so a refresh from inside it compares with the new state and
  // does not repeat it.
  component.live_ = live;
  if (live) {
    component.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&component);
    if (!component.started_) unstarted_.emplace_back(&component);
  } else {
    // A gap instead of an erase keeps the other `liveIndex_` values and a running `CallLive` loop
    // right.
    live_[component.liveIndex_] = nullptr;
    liveHasGaps_ = true;
  }
  Call(component, live ? &Component::WhenEnabled : &Component::WhenDisabled);
  if (!live) {
    for (const auto& remove : std::exchange(component.untilDisabled_, {})) remove();
  }
}

void World::Call(Component& component, Hook hook) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    LogFailure(component, error);
  }
}

void CallMethod(Component& component, const MethodInfo& method, const Values& args) {
  try {
    if (!method.call(component, args)) {
      throw Error(fmt::format("{} 收到了错误的参数", method.name));
    }
  } catch (const std::exception& error) {
    LogFailure(component, error);
  }
}

void World::StartNewComponents() {
  // Goes by index because a hook may enable more components and so grow the list; those start in
  // this same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    // One disabled before its start is dropped here and queued again when next enabled. One queued
    // twice starts once.
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    Call(*component, &Component::WhenStarted);
  }
  unstarted_.clear();
}

void World::CallLive(Hook hook) {
  StartNewComponents();
  if (std::exchange(liveHasGaps_, false)) {
    std::erase(live_, nullptr);
    // With A, null, C the erase moves C from 2 to 1, and its index must follow or its leaving
    // would null the wrong slot.
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<int>(i);
  }
  // Components enabled meanwhile join in the next round.
  for (size_t i = 0, count = live_.size(); i < count; ++i) {
    if (live_[i]) Call(*live_[i], hook);
  }
}

void World::TearDown(Component& component) {
  if (std::exchange(component.dead_, true)) return;
  // Being dead it can no longer be live, so a live one gets `WhenDisabled` here, ahead of
  // `WhenDestroyed`.
  Refresh(component);
  if (component.created_) Call(component, &Component::WhenDestroyed);
}

void World::DestroyNow(Object& object) {
  object.dead_ = true;
  // Death makes the whole branch inactive, so its live components are disabled before the first is
  // destroyed.
  Refresh(object);
  // A hook may move more in; it goes too.
  for (bool again = true; again;) {
    again = false;
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Inactive::Include)) {
      if (component->dead_ || !component->owner_->IsInside(object)) continue;
      TearDown(*component);
      again = true;
    }
  }
  Erase(object.parent_ ? object.parent_->children_ : roots, object);
}

void World::DestroyDoomed() {
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    // The list is taken whole, as hooks may queue more; the outer loop comes back for those.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      TearDown(*component);
      Erase(component->owner_->components_, *component);
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void World::DestroyEverything() {
  DestroyDoomed();
  // What persists goes last, as the rest may still call it.
  while (roots.size() > 1) DestroyNow(*roots.back());
  // Whatever its hooks still create is never brought to life.
  activeRoot = &AddRoot("", false);
  DestroyNow(*std::exchange(persistentRoot, activeRoot.get()));
}

}  // namespace engine
