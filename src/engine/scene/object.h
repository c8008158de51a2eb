// A named node of the scene tree: its transform, its components and its children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/scene/layers.h"

namespace engine {

class Component;
class TypeInfo;

template <class T>
const TypeInfo& TypeOf();

enum class Inactive { Skip, Include };

class Object final : public Tracked {
 public:
  // Without a parent the object goes into the active scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Room/Shelf/Lamp", for messages.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  engine::Layer Layer() const { return layer_; }
  void SetLayer(engine::Layer layer) { layer_ = layer; }
  void SetLayerInChildren(engine::Layer layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return active_; }
  // Creates, enables or disables the components below it inside the call.
  void SetActive(bool active);

  Ref<Object> Parent() const;
  // None moves it to the top of its scene. The object keeps its place in the world, or else its
  // local values.
  void SetParent(Ref<Object> parent, bool keepWorldPlace = true);
  // True for itself too.
  bool IsInside(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // None when out of range.
  Ref<Object> Child(int index) const;
  // A copy, so the tree may change while it is walked.
  std::vector<Ref<Object>> Children() const;
  // A child by name, or a descendant by "Child/Grandchild", active or not.
  Ref<Object> Find(std::string_view path) const;
  // Itself among them.
  std::vector<Ref<Object>> Siblings() const { return parent_->Children(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Lets the object and all below it survive scene loads.
  void KeepAcrossScenes();

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  // Degrees, kept as given. Turning about x or y only foreshortens.
  Vec3 LocalAngles() const { return angles_; }
  void SetLocalAngles(Vec3 angles);
  float LocalAngle() const { return angles_.z; }
  void SetLocalAngle(float degrees) { SetLocalAngles({angles_.x, angles_.y, degrees}); }

  Vec3 Position() const { return {LocalToWorld().origin, WorldZ()}; }
  void SetPosition(Vec3 position);
  // The sum of the angles and the product of the scales down to here.
  float Angle() const;
  void SetAngle(float degrees);
  Vec3 WorldScale() const;
  const Affine& LocalToWorld() const {
    if (moved_) Refresh();
    return world_;
  }
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

  // Creates and enables it inside the call when the object is active.
  template <class T>
  Ref<T> Add() {
    return Add(TypeOf<T>()).template As<T>();
  }
  Ref<Component> Add(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // `T` may be a base class or an interface. Searches include this object and go parents first.
  template <class T>
  Ref<T> Get() const {
    return FindComponent(&Is<T>).template As<T>();
  }
  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Cast<T>(Collect(&Is<T>, false, Inactive::Include));
  }
  template <class T>
  Ref<T> GetInParents() const {
    return FindInParents(&Is<T>).template As<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return FindInChildren(&Is<T>, inactive).template As<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return Cast<T>(Collect(&Is<T>, true, inactive));
  }

  // Calls the described method of that name on every component, enabled or not, of this object, of
  // it and its parents, or of it and its descendants. Inactive objects hear nothing. True when
  // anyone had the method.
  bool Send(std::string_view method, const Values& args = {});
  bool SendUp(std::string_view method, const Values& args = {});
  bool SendDown(std::string_view method, const Values& args = {});

 private:
  friend class World;
  friend class Scenes;
  using Test = bool (*)(const Component*);

  explicit Object(std::string name);

  template <class T>
  static bool Is(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> Cast(const std::vector<Ref<Component>>& components) {
    std::vector<Ref<T>> cast;
    for (const Ref<Component>& component : components) cast.push_back(component.As<T>());
    return cast;
  }
  Ref<Component> FindComponent(Test test) const;
  Ref<Component> FindInParents(Test test) const;
  Ref<Component> FindInChildren(Test test, Inactive inactive) const;
  std::vector<Ref<Component>> Collect(Test test, bool deep, Inactive inactive) const;

  float WorldZ() const {
    if (moved_) Refresh();
    return worldZ_;
  }
  void MarkMoved();
  void Refresh() const;

  std::string name_;
  std::string tag_;
  engine::Layer layer_;
  Object* parent_ = nullptr;  // Null only for the hidden root of a scene.
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_, angles_, scale_{1, 1, 1};
  mutable Affine world_;
  mutable float worldZ_ = 0;
  mutable bool moved_ = true;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dead_ = false;
};

// Clones a template or a live object with its described fields; references into the original point
// into the clone. The clone keeps the original's name and local transform, and is created and
// enabled inside the call.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = nullptr);

// Disables and destroys it, with all below it, at the end of the frame. None is ignored.
void Destroy(Ref<Object> object);

}  // namespace engine
