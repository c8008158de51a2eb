// A field that names an animation, so that a misspelt one is found when the scene is read.
#pragma once

#include <string>

namespace engine {

struct Data;
class Reader;

// Some skeleton must have it: the one on the field's object, or one that a `Ref<Skeleton>` field of
// the object's components names. Empty is always allowed.
struct AnimationName : std::string {
  using std::string::string;
  AnimationName(std::string name) : std::string(std::move(name)) {}

  void Read(Reader& reader, const Data& data);
};

}  // namespace engine
