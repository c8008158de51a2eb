// Check-points: reaching one makes the changes of all marked objects final; a reset undoes them.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "shell/base/zub_object.h"

namespace game {

class CheckPoint : public BaseObject, public ContactHandler {
 public:
  static void Describe(Type<CheckPoint>& type);

  Vec3 RevivePosition() const { return revivePosition->Position(); }
  bool CheckTag(std::string_view tag) const { return !targetTag.empty() && tag == targetTag; }
  void SetIsIn(bool in) { isIn = in; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Object> revivePosition;
  std::string targetTag;

 protected:
  virtual void Saved() {}

 private:
  bool isIn = false;
};

class CheckPointManager {
 public:
  static CheckPointManager& getInstance();
  static inline PerRun<CallbackList<Ref<CheckPoint>>> On_CheckPointSaved, On_CheckPointReset;

  void Add(Ref<ZubObject> object) { objectList.push_back(object); }
  void Saved(Ref<CheckPoint> point);
  void Reset();
  // Forgets the marked objects without telling them.
  void Clear() { objectList.clear(); }

 private:
  void TellAll(void (ZubObject::*step)());

  std::vector<Ref<ZubObject>> objectList;
  Ref<CheckPoint> currentCheck;
};

}  // namespace game
