// The general-purpose triggers from which a room's behaviour is wired.
#pragma once

#include <string>
#include <vector>

#include "shell/base/trigger_object.h"
#include "shell/ids.h"

namespace engine {
class Renderer;
}

namespace game {

// Shows its target when turned on and hides it when turned off; the reverse with `show` off.
class ActiveTrigger : public TriggerObject {
 public:
  static void Describe(Type<ActiveTrigger>& type);

  virtual void SetShow(bool isShow);

  bool turnOffAtStart = false;
  bool show = true;
  Ref<Object> target;  // None is its own object.

 protected:
  void OnCreate() override;
  void TurnOnHandle() override;
  void TurnOffHandle() override;
};

class EnableTrigger : public TriggerObject {
 public:
  static void Describe(Type<EnableTrigger>& type);

  std::vector<Ref<Component>> scripts;
  bool enable = false;  // What a turn-on sets; a turn-off sets the opposite.

 protected:
  void TurnOnHandle() override;
  void TurnOffHandle() override;
};

// Turning off restores nothing.
class ChangeSortingTrigger : public TriggerObject {
 public:
  static void Describe(Type<ChangeSortingTrigger>& type);

  Ref<Renderer> targetRender;
  std::string sortingLayer;  // Empty keeps the layer.
  bool overrideOrder = false;
  int sortingOrder = 0;

 protected:
  void TurnOnHandle() override;
};

// Runs one of two handler lists, by whether a flag is set.
class TriggerByGameId : public TriggerObject {
 public:
  static void Describe(Type<TriggerByGameId>& type);

  GameId gameId{};
  HandlerList beforeHandles, afterHandles;

 protected:
  void TurnOnHandle() override;
  virtual bool IsAfter() const;
};

// Likewise, by whether a prop is held or the flag of its use is set.
class TriggerByPropResource : public TriggerByGameId {
 public:
  static void Describe(Type<TriggerByPropResource>& type);

  PropId propId{};

 protected:
  bool IsAfter() const override;
};

// Turns its triggers on only when every condition is *off*.
class TriggerByTriggers : public TriggerObject {
 public:
  static void Describe(Type<TriggerByTriggers>& type);

  std::vector<Ref<TriggerObject>> conditions, triggers;

 protected:
  void TurnOnHandle() override;
};

// Passes every turn on to its triggers, or the opposite turn with `reverse`.
class PlayTriggers : public TriggerObject {
 public:
  static void Describe(Type<PlayTriggers>& type);

  std::vector<Ref<TriggerObject>> triggers;
  bool reverse = false;

 protected:
  void OnCreate() override;
  void TurnOnHandle() override;
  void TurnOffHandle() override;
};

// Turns its triggers on after a while, unless it is turned off first.
class WaitTrigger : public TriggerObject {
 public:
  static void Describe(Type<WaitTrigger>& type);

  void DoTrigger();

  float delay = 1;
  bool randomWait = false;
  float delayMin = 1, delayMax = 2;
  std::vector<Ref<TriggerObject>> triggers;

 protected:
  void TurnOnHandle() override;
  void TurnOffHandle() override;
};

class TriggerOnStart : public BaseObject {
 public:
  static void Describe(Type<TriggerOnStart>& type);

  std::vector<Ref<TriggerObject>> triggers;

 protected:
  void OnStart() override;
};

}  // namespace game
