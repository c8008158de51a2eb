// Marks the root of a level. A level that is opened on its own goes to the main scene instead.
#pragma once

#include "shell/app/scene_manager.h"
#include "shell/app/zub_manager.h"

namespace game::Zubworks {

class LevelObject : public BaseObject {
 public:
  static void Describe(Type<LevelObject>& type) {
    type.Extends<BaseObject>().Field("fakieObj", &LevelObject::fakieObj);
  }

  Ref<Object> fakieObj;  // A stand-in that helps to lay the level out; never shown.

 protected:
  void OnCreate() override {
    if (fakieObj) fakieObj->SetActive(false);
    if (!ZubManager::Inited()) ZubSceneManager::GotoScene(ZubSceneManager::MAIN_SCENE);
  }
};

}  // namespace game::Zubworks
