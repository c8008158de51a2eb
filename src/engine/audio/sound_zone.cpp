/*
 * Works out how strongly an emitter's sounds feed the echo of each place it stands in.
 * `SoundEnvironments` keeps the emitter's portals and zones in the order they were added, and
 * `UpdateSends` turns them into one list of sends for `Audio::SetSends`. The shares depend on the
 * position passed in, so `UpdateSends` has to be called again when the emitter moves or the lists
 * change.
 */
#include "engine/audio/sound_zone.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/sound_check.h"
#include "engine/physics/collider.h"

namespace engine {

void SoundZone::AuxBusName::Read(Reader& reader, const Data& data) {
  id = SoundIdOf(ReadSoundName(reader, data, SoundKind::AuxBus));
}

void SoundZone::Describe(Type<SoundZone>& type) {
  type.Extends<Component>().Field("auxBus", &SoundZone::auxBus).Field("level", &SoundZone::level);
}

void SoundPortal::Describe(Type<SoundPortal>& type) {
  type.Extends<Component>().Field("left", &SoundPortal::left).Field("right", &SoundPortal::right);
}

float SoundPortal::Along(Vec2 position) const {
  const Ref<Collider> collider = Get<Collider>();
  const Rect bounds = collider ? collider->Bounds() : Rect();
  // Without a width to divide by, the passage is a sharp edge at its owner. Otherwise bounds from
  // x 2 to 6 put a position at x 3 at 0.25.
  if (bounds.Empty()) return position.x < Owner().Position().x ? 0 : 1;
  return Clamp01((position.x - bounds.min.x) / bounds.Size().x);
}

void SoundEnvironments::Add(const Object& place) {
  // Keeps a place that is added twice from being listed twice.
  Remove(place);
  Add(place.Get<SoundPortal>(), place.Get<SoundZone>());
}

void SoundEnvironments::Remove(const Object& place) {
  std::erase(portals_, place.Get<SoundPortal>());
  std::erase(zones_, place.Get<SoundZone>());
}

void SoundEnvironments::Add(Ref<SoundPortal> portal, Ref<SoundZone> zone) {
  if (portal) portals_.push_back(portal);
  if (zone) zones_.push_back(zone);
}

void SoundEnvironments::UpdateSends(Ref<Object> emitter, Vec3 position) const {
  std::vector<AuxSend> sends;
  const auto send = [&sends](Ref<SoundZone> zone, float share) {
    if (!zone || !zone->ActiveAndEnabled()) return;
    const auto sameBus = [&](const AuxSend& other) { return other.auxBus == zone->auxBus.id; };
    // The first send to a bus wins, and later ones are dropped rather than summed.
    if (std::none_of(sends.begin(), sends.end(), sameBus)) {
      sends.push_back({zone->auxBus.id, zone->level * share});
    }
  };
  // Portals come first: they have the say over the zones they join.
  for (const Ref<SoundPortal>& portal : portals_) {
    if (!portal || !portal->ActiveAndEnabled()) continue;
    // At 0.25 along, with both levels 0.3, the left zone sends 0.225 and the right one 0.075.
    const float along = portal->Along(position.xy());
    send(portal->left, 1 - along);
    send(portal->right, along);
  }
  for (const Ref<SoundZone>& zone : zones_) send(zone, 1);
  Audio::SetSends(emitter, std::move(sends));
}

}  // namespace engine
