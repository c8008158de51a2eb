// The inside of the scene tree: who owns the objects, and what takes components through their
// life. Only engine/scene includes this.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class World {
 public:
  static World& Get();
  World();

  const TypeRegistry* types = nullptr;
  // Hidden roots. Those of scenes still loading and of stored templates are inactive.
  std::vector<std::unique_ptr<Object>> roots;
  Object* persistentRoot;
  Ref<Object> activeRoot;

  Object& AddRoot(std::string name, bool active);
  // Falls back to another loaded scene when the active one has gone.
  Object& ActiveRoot();

  // These three build without running any hook; `Refresh` then brings the result to life.
  static Object& AddChild(Object& parent, std::string name);
  static Component& Attach(Object& owner, const TypeInfo& type, std::string alias);
  static Object& Clone(const Object& original, Object& parent);

  // Makes the components below `object` follow its active state.
  void Refresh(Object& object);
  // Runs whichever of creation, enable and disable the component is due.
  void Refresh(Component& component);

  void StartNewComponents();
  void FixedUpdate() { CallLive(&Component::FixedUpdate); }
  void Update() { CallLive(&Component::Update); }
  void LateUpdate() { CallLive(&Component::LateUpdate); }

  void DestroyLater(Ref<Object> object) { doomedObjects_.push_back(object); }
  void DestroyLater(Ref<Component> component) { doomedComponents_.push_back(component); }
  void DestroyDoomed();
  void DestroyNow(Object& object);
  void DestroyEverything();

 private:
  using Hook = void (Component::*)();

  static void Call(Component& component, Hook hook);
  static void SpreadActive(Object& object, std::vector<Component*>& changed);
  static Object& CloneTree(const Object& original, Object& parent, Remapping& remapping);
  void CallLive(Hook hook);
  void TearDown(Component& component);

  std::vector<Component*> live_;  // In the order they were enabled; null where one left.
  bool liveHasGaps_ = false;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

// Fires the named timers that are due, the earliest first.
void RunTimers();

// Calls a described method, logging a throw or arguments that do not fit.
void CallMethod(Component& component, const MethodInfo& method, const Values& args);

}  // namespace engine
