// What skeletons of one kind share: bones, pictures and animations. The format is in
// docs/animation.md.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/io/data.h"
#include "engine/render/picture.h"

namespace engine {

// Everything that can be keyed on a bone, as plain numbers. X and Y are units from the rest place;
// Picture is an index into the bone's attachments.
struct BonePose {
  enum Channel { X, Y, Rotate, ScaleX, ScaleY, Alpha, Red, Green, Blue, Picture, kChannels };

  std::array<float, kChannels> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 0};
};

struct Bone {
  struct Attachment {
    std::string name;
    engine::Picture picture;  // None shows nothing.
    Vec2 offset;              // Of the picture's pivot from the bone's.
    Location where;           // Of its name in the skeleton's data.
  };

  std::string name;
  int parent = -1;
  Vec2 place;  // Of its pivot from its parent's, at rest.
  BonePose rest;
  std::vector<Attachment> attachments;
};

// The keys of one channel of one bone.
struct Timeline {
  struct Key {
    float time = 0, value = 0;
    Ease ease = Ease::smooth;  // Of the way to this key.
    bool mirrored = false;     // The ease runs backwards.
  };

  float At(float time) const;

  int bone = 0;
  BonePose::Channel channel = BonePose::X;
  std::vector<Key> keys;  // Never empty; times rise.
};

struct Animation {
  struct Event {
    float time = 0;
    std::string name;
  };

  std::string name;
  float length = 0;
  std::vector<Timeline> timelines;
  std::vector<Event> events;  // In time order.
};

struct SkeletonData {
  // -1 and null when there is none.
  int FindBone(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;  // In drawing order, after the root `all`.
  std::vector<int> parentsFirst;
  std::vector<Animation> animations;
  float mix = 0;
};

// A shared skeleton. Scene data names "<path>.skeleton.yaml" or holds the skeleton itself.
class SkeletonAsset {
 public:
  static constexpr std::string_view kExtension = ".skeleton.yaml";

  // Read once a run, reporting what is wrong in it. None when there is no such file.
  static SkeletonAsset Load(std::string_view path);
  void Read(Reader& reader, const Data& data);

  explicit operator bool() const { return data_ != nullptr; }
  const SkeletonData* operator->() const { return data_.get(); }
  const SkeletonData& operator*() const { return *data_; }

 private:
  std::shared_ptr<const SkeletonData> data_;
};

}  // namespace engine
