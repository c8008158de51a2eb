// The game's name and version. The build reads the version from here.
#pragma once

namespace app {

inline constexpr const char* kProductName = "Thirty-One Doors";
inline constexpr const char* kVersion = "1.0.0";

}  // namespace app
