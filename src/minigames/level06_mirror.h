// Room 6: the fogged mirror, which is solved by its scene data alone.
#pragma once

#include "minigames/base/base_mini_game.h"

namespace game {

class Mirror_Level6 : public BaseMiniGame {};

}  // namespace game
