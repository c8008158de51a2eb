/*
 * Decides what happens when a prop is dropped on a place in a room. A matching prop is deleted
 * from the player's props, its flag is set and UseEvent is raised. Any other prop is offered to
 * the listeners of On_FakeUseHandle, and their answer becomes the result. FakeUseProp is such a
 * listener while it is active, and its subclasses choose the reaction by overriding
 * OnFakeUseHandle.
 */
#include "gameplay/props/prop_area.h"

#include <algorithm>

#include "data/player/user_data.h"
#include "shell/base/trigger_object.h"
#include "shell/zub.h"

namespace game {

void PropArea::Describe(Type<PropArea>& type) {
  type.Extends<BaseObject>()
      .Field("propID", &PropArea::propID)
      .Field("gameID", &PropArea::gameID)
      .Field("otherPropIds", &PropArea::otherPropIds)
      .Field("otherGameIds", &PropArea::otherGameIds)
      .Method("UnUsed", &PropArea::UnUsed);
}

bool PropArea::TryToUseItem(PropId pid) {
  // While use is not allowed, the listeners are not asked either.
  if (!Zub::IsAllowUseItem()) return false;
  if (CheckCanUse(pid)) {
    if (const GameId gid = GetMatchGameId(pid); gid != GameId::GAME_NONE) {
      Used(pid, gid);
      return true;
    }
    // A match without a flag is not used up; after the log it goes to the listeners like a prop
    // that does not match.
    Log::Error("未设置对应的GameId!!{}", EnumName(pid));
  }
  // Stays false when nobody listens, which counts as a refusal.
  bool reacted = false;
  On_FakeUseHandle.Raise(pid, reacted);
  return reacted;
}

bool PropArea::CheckCanUse(PropId pid) const {
  return GetPropIndex(pid) >= 0 ? UserData::HasProp(pid) : pid == propID;
}

int PropArea::GetPropIndex(PropId pid) const {
  const auto found = std::find(otherPropIds.begin(), otherPropIds.end(), pid);
  // PROP_NONE matches nothing here, even if it is listed.
  if (pid == PropId::PROP_NONE || found == otherPropIds.end()) return -1;
  return static_cast<int>(found - otherPropIds.begin());
}

GameId PropArea::GetMatchGameId(PropId pid) const {
  if (pid == propID) return gameID;
  const int index = GetPropIndex(pid);
  // The lists may differ in length: with two props and one flag, the second prop has index 1 and
  // gets GAME_NONE.
  return index >= 0 && index < std::ssize(otherGameIds) ? otherGameIds[index] : GameId::GAME_NONE;
}

void PropArea::Used(PropId pid, GameId gid) {
  UserData::DeleteProp(pid);
  UserData::UnlockGame(gid);
  // Raised last, so listeners find the prop deleted and the flag set.
  UseEvent.Raise();
}

void PropArea::UnUsed(PropId pid) {
  UserData::AddProp(pid);
  UserData::UnlockGame(GetMatchGameId(pid), false);
  UnUseEvent.Raise();
}

void FakeUseProp::Describe(Type<FakeUseProp>& type) {
  type.Extends<BaseObject>().Field("propArea", &FakeUseProp::propArea);
}

void FakeUseProp::OnActivateHandle() {
  propArea->On_FakeUseHandle.Add(this, &FakeUseProp::FakeUseHandle);
}

void FakeUseProp::OnDeactivateHandle() {
  if (propArea) propArea->On_FakeUseHandle.RemoveAll(this);
}

void FakeUse_Level24::Describe(Type<FakeUse_Level24>& type) {
  type.Extends<FakeUseProp>()
      .Field("matchPropId", &FakeUse_Level24::matchPropId)
      .Field("useTrigger", &FakeUse_Level24::useTrigger);
}

bool FakeUse_Level24::OnFakeUseHandle(PropId pid) {
  if (pid != matchPropId) return false;
  Zub::ShowBag(false);
  useTrigger->TurnOn();
  // Reports a reaction, so TryToUseItem returns true although no prop was deleted and no flag set
  // by the area.
  return true;
}

}  // namespace game
