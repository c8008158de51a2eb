// Acts when the hero's hand arrives, in an animation of the skeleton on its own object.
#pragma once

#include <string>

#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace engine {
struct TrackEntry;
}

namespace game {

class PlayTriggers;
class Prop;

class BoyPlayAnimByEvent : public BaseObject {
 public:
  static void Describe(Type<BoyPlayAnimByEvent>& type);

  void HandleEvent(const TrackEntry& entry, const std::string& event);

  std::string pickProp = "take";
  // Each of these may be left out.
  Ref<Prop> prop;  // Is hidden.
  GameId gameID = GameId::GAME_NONE;
  Ref<PlayTriggers> playTrigger;

 protected:
  void OnStart() override;
};

}  // namespace game
