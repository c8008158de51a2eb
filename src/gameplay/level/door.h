// A way between two levels. Turned on, it takes the hero to the door `toDoor` of its target level.
#pragma once

#include <string>

#include "shell/base/trigger_object.h"
#include "shell/ids.h"

namespace game {

class ActionClipList;
class BaseTriggerArea;
class Hero;
enum class ZubDirection;

class Door : public TriggerObject {
 public:
  static void Describe(Type<Door>& type);

  // The hero arrives through this door.
  void HeroOut(Ref<Hero> hero);
  void MarkDoor();
  void ReModifiActionParam();
  void NextLevel();
  void SetValid(bool valid);
  void OutFinish();
  // For handler lists that time the change of level themselves.
  void ActionEnteredFinish() { EnteredFinish(); }
  void DarkFinish() { EnteredFinish(); }
  void EnteredFinish();

  Ref<Object> outAnchor;
  Ref<BaseTriggerArea> triggerArea;  // Off while the door is in use.
  std::string level;
  DoorId curDoor = DoorId::none, toDoor = DoorId::none;
  ZubDirection outFace{};
  // The level changes when the fade ends, whether or not `inAction` has.
  Ref<ActionClipList> inAction, outAction;
  float lightToDarkTime = 1;

 protected:
  void OnStart() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void TurnOnHandle() override;
  void TurnOffHandle() override;

 private:
  void OnDark();

  bool isEntered = false;
  bool isOuting = false;
};

}  // namespace game
