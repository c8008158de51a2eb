// Regions of a room that react when the hero enters, stays in or leaves them.
#pragma once

#include "engine/physics/body.h"
#include "shell/base/base_scene_object.h"
#include "shell/base/trigger_object.h"

namespace game {

// Tracks whether the hero is inside and leaves the reaction to the hooks, which do nothing here.
class BaseTriggerArea : public BaseSceneObject, public ContactHandler {
 public:
  static void Describe(Type<BaseTriggerArea>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  static bool CheckValid(const Collider& collider);

  // Switches the area's object on or off. Going off is not an exit.
  void SetValid(bool valid);
  // Tells what SetValid last set, not whether the object is active: one switched off by other
  // means still counts as valid.
  bool IsValid() const { return isValid; }
  bool IsTriggerIn() const { return isTriggerIn; }

 protected:
  // Forgets the hero, so that one still inside when the area comes back on counts as entering
  // anew. An override has to call this to keep that.
  void OnDeactivateHandle() override { isTriggerIn = false; }
  virtual void OnEnterTrigger() {}
  virtual void OnStayTrigger() {}
  virtual void OnExitTrigger() {}

 private:
  bool isTriggerIn = false;
  bool isValid = true;
};

class TriggerArea : public BaseTriggerArea {
 public:
  static void Describe(Type<TriggerArea>& type);

  TriggerObjects enterTriggers, exitTriggers, stayTriggers;

 protected:
  void OnEnterTrigger() override { enterTriggers.Excute(); }
  void OnStayTrigger() override { stayTriggers.Excute(); }
  void OnExitTrigger() override { exitTriggers.Excute(); }
};

// Runs handler lists from the hooks, so an override that leaves out the base call silences its
// list. A handler may switch the area off; code after the base call should ask IsTriggerIn again.
class TriggerAreaExtra : public BaseTriggerArea {
 public:
  static void Describe(Type<TriggerAreaExtra>& type);

  HandlerList enterHandles, exitHandles, stayHandles;

 protected:
  void OnEnterTrigger() override { enterHandles.Execute(); }
  void OnStayTrigger() override { stayHandles.Execute(); }
  void OnExitTrigger() override { exitHandles.Execute(); }
};

}  // namespace game
