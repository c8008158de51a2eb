// Retires the area of room 14's chest once its drawer is out.
#pragma once

#include "shell/base/base_object.h"
#include "shell/ids.h"

namespace game {

class ControlArea;

class DrawerState_Level14 : public BaseObject {
 public:
  static void Describe(Type<DrawerState_Level14>& type);

  // Does nothing until `gameId` is set.
  void ChangeState();

  Ref<ControlArea> controlArea;
  GameId gameId{};
};

}  // namespace game
