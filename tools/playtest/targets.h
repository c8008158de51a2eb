// Finding what a script's "@Name" and "X,Y" stand for.
#pragma once

#include "engine/scene/component.h"
#include "playtest/player.h"

namespace play {

// The active objects named "@Name", or "@Parent/Name" with that parent anywhere above them.
std::vector<Ref<Object>> FindTargets(const std::string& target);
// Waits up to five seconds for there to be exactly one.
Ref<Object> AwaitObject(Player& player, const std::string& target);
// The screen point of "X,Y", or one at which a press hits the object; that too is waited for.
Vec2 AwaitPoint(Player& player, const std::string& target);

}  // namespace play
