/*
 * Picks which of two objects a room shows by whether the good ending is unlocked, and offers the
 * photo book if it is. The offer turns on a trigger; getting the book posts an event with the
 * anchor's position, then updates the player data.
 */
#include "gameplay/scripts/level16.h"

#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "gameplay/actions/action_triggers.h"
#include "gameplay/level/game_scene.h"
#include "shell/app/zub_manager.h"
#include "shell/event_center.h"

namespace game {

void Level16::Describe(Type<Level16>& type) {
  type.Extends<BaseObject>()
      .Field("beforeItem", &Level16::beforeItem)
      .Field("afterItem", &Level16::afterItem)
      .Field("bookAnchor", &Level16::bookAnchor)
      .Field("getBookTrigger", &Level16::getBookTrigger)
      .Method("CheckPlayGetBook", &Level16::CheckPlayGetBook)
      .Method("UnlockBook", &Level16::UnlockBook)
      .Method("GetBookByEvent", &Level16::GetBookByEvent)
      .Method("UnlockGoodEnding", &Level16::UnlockGoodEnding);
}

void Level16::OnStart() {
  const bool ended = UserData::GameIsUnLock(GameId::GoodEnding_Level31);
  beforeItem->SetActive(!ended);
  afterItem->SetActive(ended);
  if (ended) CheckPlayGetBook();
}

void Level16::CheckPlayGetBook() {
  if (ZubManager::Inited() && !GameSubData::Instance().gameData.hasGetPhotoBook) UnlockBook();
}

// Has no check of its own: called directly, it turns the trigger on even if the book has been got.
void Level16::UnlockBook() { getBookTrigger->TurnOn(); }

void Level16::GetBookByEvent() {
  ZubEventCenter::PostEvent(EventName::GetPhotoBook, BookGetEventData{bookAnchor->Position().xy()});
  GameSubData::Instance().gameData.GetPhotoBook();
}

// The two objects are chosen in `OnStart`, so this unlock alone does not swap them.
void Level16::UnlockGoodEnding() { UserData::UnlockGame(GameId::GoodEnding_Level31); }

}  // namespace game
