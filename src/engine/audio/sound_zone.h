// Places with an echo of their own, and an emitter's record of those it stands in.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_key.h"
#include "engine/scene/component.h"

namespace engine {

class SoundZone : public Component {
 public:
  struct AuxBusName {
    void Read(Reader& reader, const Data& data);
    SoundId id = 0;
  };

  static void Describe(Type<SoundZone>& type);

  AuxBusName auxBus;
  float level = 0.3f;
};

// A passage: across its collider, from left to right, one zone gives way to the other.
class SoundPortal : public Component {
 public:
  static void Describe(Type<SoundPortal>& type);

  // 0 on the left, 1 on the right.
  float Along(Vec2 position) const;

  Ref<SoundZone> left, right;
};

class SoundEnvironments {
 public:
  // These take the zone and the portal of an object, where it has them.
  void Add(const Object& place);
  void Remove(const Object& place);
  void Add(Ref<SoundPortal> portal, Ref<SoundZone> zone);

  void UpdateSends(Ref<Object> emitter, Vec3 position) const;

 private:
  std::vector<Ref<SoundZone>> zones_;
  std::vector<Ref<SoundPortal>> portals_;
};

}  // namespace engine
