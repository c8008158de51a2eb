// The base of scene objects that hear when they come into view and take part in check-points.
#pragma once

#include "shell/base/base_object.h"

namespace engine {
class Renderer;
}

namespace game {

class ZubObject : public BaseObject {
 public:
  static void Describe(Type<ZubObject>& type);

  bool IsVisbile() const { return isVisbile; }
  void SetIsVisbile(bool visible) { isVisbile = visible; }

  // Notes that the object has changed since the last check-point.
  void CheckPointMarked();
  void CheckPointSaved();
  void CheckPointReset();
  virtual void DestroyMe() { Destroy(&Owner()); }

  // Watched when the object has no renderer of its own; by default the first one below it.
  Ref<Renderer> targetRenderer;

 protected:
  void OnCreate() override;

  virtual void BecameVisible() {}
  virtual void BecameInvisible() {}
  virtual void OnCheckPointMarked() {}
  virtual void OnCheckPointReset() {}
  virtual void OnCheckPointSaved() {}

 private:
  bool isMarked = false;
  bool isVisbile = false;
};

}  // namespace game
