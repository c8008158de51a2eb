// Scene triggers: components that are turned on and off, and do their work now or after a delay.
#pragma once

#include <vector>

#include "shell/base/zub_object.h"

namespace game {

// Turns on only from off and off only from on, unless the multi flags lift that.
class TriggerObject : public ZubObject {
 public:
  static void Describe(Type<TriggerObject>& type);

  void TurnOn() { Turn(true); }
  void TurnOff() { Turn(false); }
  void Flip();
  // Cancels a delayed handler.
  void DeleteInvokes();

  // What was last asked for.
  bool IsTurnOn() const { return isTurnOn; }
  // Whether the turn-on handler has run, and no turn-off handler since.
  bool HasTurnOn() const { return hasTurnOn; }
  virtual bool CanTurnOn() const { return multiTurnOn || (!hasTurnOn && !isTurnOn); }
  virtual bool CanTurnOff() const { return multiTurnOff || isTurnOn; }
  virtual float TurnOnDelay() const { return turnOnDelay; }
  virtual float TurnOffDelay() const { return turnOffDelay; }

  float turnOnDelay = 0;
  float turnOffDelay = 0;
  bool multiTurnOn = false;
  bool multiTurnOff = false;

 protected:
  // Run before the state changes.
  virtual void ReadyTurnOn() {}
  virtual void ReadyTurnOff() {}
  // The work. Overrides call these first.
  virtual void TurnOnHandle() { hasTurnOn = true; }
  virtual void TurnOffHandle() { hasTurnOn = false; }

  bool isTurnOn = false;
  bool hasTurnOn = false;

 private:
  void Turn(bool on);
};

// Triggers that are turned on, or off, together.
struct TriggerObjects {
  static void Describe(Type<TriggerObjects>& type);
  void Excute() const;

  std::vector<Ref<TriggerObject>> triggers;
  bool isOn = true;
};

// Runs its handlers every time it is turned on.
class ZubMessage : public TriggerObject {
 public:
  static void Describe(Type<ZubMessage>& type);

  HandlerList handles;

 protected:
  void OnCreate() override;
  void TurnOnHandle() override;
};

}  // namespace game
