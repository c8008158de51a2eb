#include "gameplay/unlocks/shown_when.h"

#include <algorithm>

#include "data/player/user_data.h"

namespace game {

void ShownWhen::Describe(Type<ShownWhen>& type) {
  type.Extends<BaseObject>()
      .Field("after", &ShownWhen::after)
      .Field("before", &ShownWhen::before)
      .Field("delay", &ShownWhen::delay)
      .Field("onChange", &ShownWhen::onChange)
      .Method("Change", &ShownWhen::Change);
}

void ShownWhen::OnCreate() {
  // For its whole life, since it must hear while its object is hidden.
  UserData::On_UnlockGame().Add(this, &ShownWhen::OnUnlockGame);
  Apply();
}

bool ShownWhen::Wanted() const {
  const auto allSet = [](const std::vector<GameId>& flags) {
    return std::all_of(flags.begin(), flags.end(), UserData::GameIsUnLock);
  };
  return allSet(after) && (before.empty() || !allSet(before));
}

void ShownWhen::OnUnlockGame(GameId) {
  if (delay <= 0) return Change();
  if (Wanted() != shown_ && !HasTimer("Change")) StartTimer("Change", delay);
}

void ShownWhen::Change() {
  if (Apply()) onChange.Execute();
}

// Acts only on a change, so that an object hidden by something else does not come back.
bool ShownWhen::Apply() {
  if (Wanted() == shown_) return false;
  shown_ = !shown_;
  Owner().SetActive(shown_);
  return true;
}

}  // namespace game
