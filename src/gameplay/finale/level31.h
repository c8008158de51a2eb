// The lantern room: its clock face, and the steps from the father's taking to the good ending.
#pragma once

#include "shell/base/base_object.h"

namespace game {

class GotoLevel;
class SpriteTimer;

// Shows the finale's clock in the room.
class CountDown_Level31 : public BaseObject {
 public:
  static void Describe(Type<CountDown_Level31>& type);

  void UpdateTime();
  // Blinks exactly while the clock counts.
  void CheckCountState();
  void CheckState() {}

  Ref<SpriteTimer> spriteTimer;

 protected:
  void OnActivateHandle() override;

 private:
  void OnCountStart();
};

class Level31 : public BaseObject {
 public:
  static void Describe(Type<Level31>& type);

  // Notes whether the pill was in the bag. Only the first time counts, even across a retry.
  void DadOut();
  void UnlockHappyEnding();
  // Goes on to the ending, unless that has been reached before.
  void CheckGoodEndingFinish();

  Ref<GotoLevel> goodEndingLevel;
  Ref<Object> fatherItem;  // Gone after the ending.

 protected:
  void OnStart() override;
};

}  // namespace game
