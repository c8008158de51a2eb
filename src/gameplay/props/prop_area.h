// Places in a room on which a prop from the bag can be dropped.
#pragma once

#include <vector>

#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace game {

class TriggerObject;

// Takes a matching prop and sets the flag that records its use. It keeps no state of its own.
class PropArea : public BaseObject {
 public:
  static void Describe(Type<PropArea>& type);

  // False means that the hero refuses.
  bool TryToUseItem(PropId pid);
  bool CheckCanUse(PropId pid) const;
  // In `otherPropIds`, or -1.
  int GetPropIndex(PropId pid) const;
  GameId GetMatchGameId(PropId pid) const;
  void Used(PropId pid, GameId gid);
  // Gives a used prop back and clears its flag.
  void UnUsed(PropId pid);

  PropId propID{};
  GameId gameID{};
  std::vector<PropId> otherPropIds;  // Further props, each with the flag of the same index.
  std::vector<GameId> otherGameIds;
  CallbackList<> UseEvent, UnUseEvent;
  // Offers a prop that does not match. Each listener writes whether it reacted; the last decides.
  CallbackList<PropId, bool&> On_FakeUseHandle;
};

// Reacts to a prop that its area does not take. The prop stays in the bag.
class FakeUseProp : public BaseObject {
 public:
  static void Describe(Type<FakeUseProp>& type);

  void FakeUseHandle(PropId pid, bool& reacted) { reacted = OnFakeUseHandle(pid); }

  Ref<PropArea> propArea;

 protected:
  virtual bool OnFakeUseHandle(PropId pid) { return false; }

  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

class FakeUse_Level24 : public FakeUseProp {
 public:
  static void Describe(Type<FakeUse_Level24>& type);

  PropId matchPropId{};
  Ref<TriggerObject> useTrigger;

 protected:
  bool OnFakeUseHandle(PropId pid) override;
};

}  // namespace game
