// The base of every game component: it turns the engine's life cycle into a fixed order of hooks.
#pragma once

#include "game.h"

namespace game {

// Overrides call the base version first. `Update`, `FixedUpdate` and `LateUpdate` are the engine's.
class BaseObject : public Component {
 protected:
  // For framework classes, which set themselves up before a subclass's `OnCreate`.
  virtual void OnReadyCreate() {}
  virtual void OnCreate() {}
  virtual void OnReadyStart() {}
  virtual void OnStart() {}
  virtual void OnActivateHandle() {}
  virtual void OnDeactivateHandle() {}
  virtual void OnTeardownHandle() {}

  bool isStarted = false;

 private:
  void WhenCreated() final {
    OnReadyCreate();
    OnCreate();
  }
  void WhenStarted() final {
    OnReadyStart();
    isStarted = true;
    OnStart();
  }
  void WhenEnabled() final { OnActivateHandle(); }
  void WhenDisabled() final { OnDeactivateHandle(); }
  void WhenDestroyed() final { OnTeardownHandle(); }
};

// Something that the application manager initialises once, at start-up.
class ZubModule : public BaseObject {
 public:
  void Init() { OnInitHandle(); }
  virtual void OnInitHandle() {}
};

}  // namespace game
