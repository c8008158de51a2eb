/*
 * Looks up and samples what skeletons of one kind share. Load gives objects that name the same
 * path one SkeletonData for the run, while Read also accepts a skeleton written in place, and then
 * asks for each attachment's picture. Timeline::At gives one channel's value at a time.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <map>

#include "engine/animation/skeleton_reader.h"
#include "engine/core/per_run.h"
#include "engine/io/content.h"
#include "engine/scene/reader.h"

namespace engine {

float Timeline::At(float time) const {
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  if (next == keys.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == keys.end()) return previous.value;
  // next is strictly later than time and previous is not, so this does not divide by 0, even among
  // keys of equal time.
  const float progress = (time - previous.time) / (next->time - previous.time);
  // A mirrored way replays the forward one from its far end: going from 10 to 0 with `in`,
  // progress 0.25 gives 0.75 * 0.75 = 0.5625 and so 5.625, which the way from 0 to 10 had at 0.75.
  return next->mirrored ? Lerp(next->value, previous.value, Eased(next->ease, 1 - progress))
                        : Lerp(previous.value, next->value, Eased(next->ease, progress));
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const Animation& animation : animations) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

SkeletonAsset SkeletonAsset::Load(std::string_view path) {
  static PerRun<std::map<std::string, SkeletonAsset, std::less<>>> loaded;
  if (const auto found = loaded().find(path); found != loaded().end()) return found->second;

  SkeletonAsset asset;
  if (const Data* data = Content::ReadData(std::string(path).append(kExtension))) {
    Reader::Job job;
    Reader reader(job);
    asset.data_ = std::make_shared<SkeletonData>(ReadSkeleton(reader, *data));
  }
  // A missing file is remembered too, as an empty asset, so it is looked for once.
  return loaded()[std::string(path)] = asset;
}

void SkeletonAsset::Read(Reader& reader, const Data& data) {
  if (!data.IsScalar()) {
    data_ = std::make_shared<SkeletonData>(ReadSkeleton(reader, data));
  } else if (*this = Load(data.text); !data_) {
    return reader.Fail(data, "没有骨骼“" + data.text + "”");
  }
  // Each object wants the pictures for itself, so that one that starts hidden, such as a story's
  // later shot, does not hold a large one's pixels before it shows.
  for (const Bone& bone : data_->bones) {
    for (const Bone::Attachment& attachment : bone.attachments) {
      attachment.picture.Want(reader, attachment.where);
    }
  }
}

}  // namespace engine
