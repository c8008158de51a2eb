/*
 * Listens to the events raised by the skeleton on the same object and, at the one named by
 * `pickProp`, hides a prop, unlocks a game and turns on a trigger, leaving out whichever is not
 * set.
 */
#include "gameplay/scripts/boy_play_anim_by_event.h"

#include "data/player/user_data.h"
#include "engine/animation/skeleton.h"
#include "gameplay/props/prop.h"
#include "gameplay/triggers/scene_triggers.h"

namespace game {

void BoyPlayAnimByEvent::Describe(Type<BoyPlayAnimByEvent>& type) {
  type.Extends<BaseObject>()
      .Field("pickProp", &BoyPlayAnimByEvent::pickProp)
      .Field("prop", &BoyPlayAnimByEvent::prop)
      .Field("gameID", &BoyPlayAnimByEvent::gameID)
      .Field("playTrigger", &BoyPlayAnimByEvent::playTrigger);
}

void BoyPlayAnimByEvent::OnStart() {
  BaseObject::OnStart();
  // Without a skeleton nothing is subscribed and no error is logged.
  if (const auto skeleton = Get<Skeleton>())
    skeleton->onEvent.Add(this, &BoyPlayAnimByEvent::HandleEvent);
}

void BoyPlayAnimByEvent::HandleEvent(const TrackEntry&, const std::string& event) {
  // The skeleton's other events arrive here too.
  if (event != pickProp) return;
  Log::Info("道具消失");
  if (prop) prop->HideSelf();
  if (gameID != GameId::GAME_NONE) UserData::UnlockGame(gameID);
  if (playTrigger) playTrigger->TurnOn();
}

}  // namespace game
