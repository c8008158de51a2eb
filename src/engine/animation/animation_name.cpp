/*
 * Reads an animation name and later checks that a skeleton in reach of its object has that
 * animation. The candidates are the object's own skeletons and those its components' fields refer
 * to.
 */
#include "engine/animation/animation_name.h"

#include "engine/animation/skeleton.h"

namespace engine {
namespace {

std::vector<Ref<Skeleton>> SkeletonsUsedBy(const Object& object) {
  std::vector<Ref<Skeleton>> skeletons = object.GetAll<Skeleton>();
  for (const auto& component : object.Components()) {
    const auto collect = [&](const FieldInfo& field, void* value) {
      // Comparing the value operations picks out fields of exactly this type, which makes the cast
      // below valid.
      if (field.ops != ValueOps::Of<Ref<Skeleton>>()) return;
      skeletons.push_back(*static_cast<Ref<Skeleton>*>(value));
    };
    // The cast to void* yields the address of the whole object, whatever its class.
    component->Class().ForEachField(dynamic_cast<void*>(component.get()), collect);
  }
  // Drops empty and invalid references, because the check uses each skeleton's asset.
  std::erase_if(skeletons, [](const Ref<Skeleton>& found) { return !found || !found->Valid(); });
  return skeletons;
}

}  // namespace

void AnimationName::Read(Reader& reader, const Data& data) {
  reader.Read(data, static_cast<std::string&>(*this));
  if (empty() || !reader.Owner()) return;
  // The check is put off because it needs the object's components and their references. It takes
  // copies of reader and data, as it runs after Read has returned.
  reader.CheckLater([reader, data]() mutable {
    const auto skeletons = SkeletonsUsedBy(*reader.Owner());
    for (const Ref<Skeleton>& skeleton : skeletons) {
      if (skeleton->Asset()->FindAnimation(data.text)) return;
    }
    // With no skeleton there is nothing to compare with, so the name passes.
    if (skeletons.empty()) return;
    reader.Fail(data,
                fmt::format("{} 的骨骼没有动画“{}”", skeletons.back()->Owner().Name(), data.text));
  });
}

}  // namespace engine
