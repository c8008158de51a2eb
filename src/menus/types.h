// The components of the menus, the journal and the collections.
#pragma once

#include "game.h"

namespace game {

void RegisterMenus(TypeRegistry& types);

}  // namespace game
