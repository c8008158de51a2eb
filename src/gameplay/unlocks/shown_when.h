// Keeps an object in the room only during some stretch of the player's progress.
#pragma once

#include <vector>

#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace game {

// Shows its object once every flag of `after` is set, until every flag of `before` is.
class ShownWhen : public BaseObject {
 public:
  static void Describe(Type<ShownWhen>& type);

  std::vector<GameId> after, before;
  float delay = 0;       // For a change during the visit, so that it can wait for an animation.
  HandlerList onChange;  // Likewise only during the visit.

  bool HidesOwnerAtFirst() const override { return !Wanted(); }

 protected:
  void OnCreate() override;

 private:
  bool Wanted() const;
  void OnUnlockGame(GameId id);
  void Change();
  bool Apply();

  bool shown_ = true;
};

}  // namespace game
