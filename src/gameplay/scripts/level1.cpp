/*
 * Offers a book at the start of a room, and makes eyes follow a target. The first script turns on
 * its trigger only while the player data lacks the book; getting it posts an event with the
 * anchor's position, then updates that data. The second stores the eyes' resting places on
 * activation and moves them from there at each update.
 */
#include "gameplay/scripts/level1.h"

#include "data/player/game_sub_data.h"
#include "gameplay/actions/action_triggers.h"
#include "gameplay/level/game_scene.h"
#include "shell/app/zub_manager.h"
#include "shell/event_center.h"

namespace game {

void Level1::Describe(Type<Level1>& type) {
  type.Extends<BaseObject>()
      .Field("actionTrigger", &Level1::actionTrigger)
      .Field("bookAnchor", &Level1::bookAnchor)
      .Method("CheckGetBook", &Level1::CheckGetBook)
      .Method("GetBookByEvent", &Level1::GetBookByEvent);
}

void Level1::CheckGetBook() {
  if (ZubManager::Inited() && !GameSubData::Instance().gameData.hasGetBook) {
    actionTrigger->TurnOn();
  }
}

void Level1::GetBookByEvent() {
  ZubEventCenter::PostEvent(EventName::GetBook, BookGetEventData{bookAnchor->Position().xy()});
  GameSubData::Instance().gameData.GetBook();
}

void EyeItem_Level1::Describe(Type<EyeItem_Level1>& type) {
  type.Extends<BaseObject>()
      .Field("eyes", &EyeItem_Level1::eyes)
      .Field("radius", &EyeItem_Level1::radius)
      .Field("target", &EyeItem_Level1::target)
      .Field("speed", &EyeItem_Level1::speed);
}

void EyeItem_Level1::OnActivateHandle() {
  origins.clear();
  for (const Ref<Object>& eye : eyes) origins.push_back(eye->LocalPosition());
  if (origins.empty()) return;
  // Grown from the first eye, not from zero: eyes at x 2 and 4 centre on 3.
  Rect box{origins.front().xy(), origins.front().xy()};
  for (const Vec3 origin : origins) box = box.Including(origin.xy());
  centerPoint = {box.Center(), origins.front().z};
}

void EyeItem_Level1::Update() {
  if (!target) return;
  Vec3 direction = target->Position() - Owner().ToWorld(centerPoint);
  // A nearer target pulls less: with radius 0.5, a distance of 0.4 shifts the goal by 0.2, and 3
  // by 0.5.
  if (direction.Length() > 1) direction = direction.Normalized();
  for (size_t i = 0; i < origins.size(); ++i) {
    const Vec3 goal = Owner().ToWorld(origins[i]) + direction * radius;
    // The clamp stops a long frame from overshooting: speed 10 over 0.2 s gives 2, cut to 1, which
    // lands on the goal.
    eyes[i]->SetPosition(Lerp(eyes[i]->Position(), goal, Clamp01(speed * Time::Delta())));
  }
}

}  // namespace game
