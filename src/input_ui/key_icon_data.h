// The pictures of gamepad buttons, for each family of pads.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "game.h"

namespace game {

// `Axis` is the left stick and `RS` the right one.
ENGINE_ENUM(KeyIconType, Xbox_A = 1001, Xbox_B, Xbox_X, Xbox_Y, Xbox_Axis, Xbox_LT, Xbox_RT,
            Xbox_Menu, Xbox_RS, Xbox_LB, Xbox_RB, PS_Triangle = 2001, PS_Square, PS_Circle,
            PS_Cross, PS_Axis, PS_LT, PS_RT, PS_Menu, PS_RS, PS_LB, PS_RB, Switch_A = 3001,
            Switch_B, Switch_X, Switch_Y, Switch_Axis, Switch_LT, Switch_RT, Switch_Menu, Switch_RS,
            Switch_LB, Switch_RB);

struct KeyIconData {
  static void Describe(Type<KeyIconData>& type) {
    type.Field("name", &KeyIconData::name)
        .Field("keyType", &KeyIconData::keyType)
        .Field("icon", &KeyIconData::icon);
  }

  std::string name;
  KeyIconType keyType = KeyIconType::Xbox_A;
  Picture icon;
};

}  // namespace game
