// What the first room needs beyond triggers: the diary's pick-up, and eyes that follow the hero.
#pragma once

#include <vector>

#include "shell/base/base_object.h"

namespace game {

class PlayActionsTrigger;

class Level1 : public BaseObject {
 public:
  static void Describe(Type<Level1>& type);

  // Starts the pick-up, unless the diary has been got.
  void CheckGetBook();
  void GetBookByEvent();

  Ref<PlayActionsTrigger> actionTrigger;
  Ref<Object> bookAnchor;

 protected:
  void OnStart() override { CheckGetBook(); }
};

class EyeItem_Level1 : public BaseObject {
 public:
  static void Describe(Type<EyeItem_Level1>& type);

  std::vector<Ref<Object>> eyes;  // Children of this object.
  float radius = 0.5f;            // The farthest an eye leaves its place.
  Ref<Object> target;
  float speed = 10;

 protected:
  void OnActivateHandle() override;
  void Update() override;

 private:
  std::vector<Vec3> origins;
  Vec3 centerPoint;
};

}  // namespace game
