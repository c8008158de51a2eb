/*
 * Builds objects from scene data in two passes. `AddObject` walks the tree, creating objects,
 * setting their properties and attaching components, and notes each component with its data.
 * `FillFields` then reads the noted fields, and the job's checks run last. The notes point into
 * the expanded list, which must outlive the builder.
 */
#include "engine/scene/build.h"

#include <fmt/core.h>

#include "engine/scene/expand.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class Builder {
 public:
  explicit Builder(Reader::Job& job) : job_(job) {}

  void AddObject(const Data& data, Object& parent) {
    const Data* name = data.Find("name");
    Object& object = World::AddChild(parent, name ? name->text : "");
    // Set before the entries are read, so that the object's own "layer" wins.
    object.SetLayer(parent.Layer());
    Reader reader(job_, &object);
    for (const Data& entry : data.items) {
      // A leading capital or an underscore marks a component. It is attached even when its data is
      // null, while a null property is skipped.
      const bool capital = entry.key[0] >= 'A' && entry.key[0] <= 'Z';
      if (capital || entry.key.find('_') != std::string::npos) {
        AddComponent(reader, entry, object);
      } else if (!entry.IsNull()) {
        SetProperty(reader, entry, object);
      }
    }
    // Children come after all the properties, because they copy this object's final layer.
    if (const Data* children = data.Find("children")) {
      for (const Data& child : children->items) AddObject(child, object);
    }
  }

  void FillFields() {
    for (const auto& [component, data] : unfilled_) {
      // The cast to `void*` gives the start of the whole object, not of its `Component` part.
      Reader(job_, &component->Owner())
          .ReadFields(*data, component->Class(), dynamic_cast<void*>(component));
    }
  }

 private:
  void AddComponent(Reader& reader, const Data& data, Object& object) {
    // "TweenAlpha#out" gives the class "TweenAlpha" and the alias "out".
    const size_t mark = data.key.find('#');
    const std::string name = data.key.substr(0, mark);
    const TypeInfo* type = World::Get().types->Find(name);
    if (!type || !type->create) return reader.Fail(data, fmt::format("没有类 {}", name));
    std::string alias = mark == std::string::npos ? "" : data.key.substr(mark + 1);
    unfilled_.emplace_back(&World::Attach(object, *type, std::move(alias)), &data);
  }

  static void SetProperty(Reader& reader, const Data& data, Object& object) {
    const auto read = [&](auto value) {
      reader.Read(data, value);
      return value;
    };
    if (data.key == "at") {
      object.SetLocalPosition(read(Vec3()));
    } else if (data.key == "scale") {
      object.SetLocalScale(read(Vec3(1, 1, 1)));
    } else if (data.key == "angle") {
      // A single number turns about z alone: 90 becomes (0, 0, 90).
      object.SetLocalAngles(data.IsList() ? read(Vec3()) : Vec3(0, 0, read(0.f)));
    } else if (data.key == "active") {
      object.SetActive(read(true));
    } else if (data.key == "layer") {
      object.SetLayer(read(object.Layer()));
    } else if (data.key == "tag") {
      object.SetTag(read(std::string()));
      if (!IsDeclaredTag(object.Tag())) {
        reader.Fail(data, fmt::format("Layers.asset.yaml 未声明标签“{}”", object.Tag()));
      }
    } else if (data.key != "name" && data.key != "children") {
      reader.Fail(data, fmt::format("对象没有“{}”", data.key));
    }
  }

  Reader::Job& job_;
  std::vector<std::pair<Component*, const Data*>> unfilled_;
};

}  // namespace

void BuildObjects(const Data& objects, Object& root, Reader::Job& job) {
  const std::vector<Data> expanded = ExpandObjects(objects);
  Builder builder(job);
  for (const Data& object : expanded) builder.AddObject(object, root);
  builder.FillFields();
  job.RunChecks();
}

}  // namespace engine
