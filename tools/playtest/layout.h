// The `tidy` condition: how the interface lies on the screen.
#pragma once

#include <string>
#include <vector>

namespace play {

// What is wrong with the layout now: two buttons that are seen to overlap, or an item placed
// against the screen or a widget that reaches out of the picture. Empty when nothing is.
std::vector<std::string> UntidyLayout();

}  // namespace play
