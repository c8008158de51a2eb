// The edition switch.
#pragma once

#include <string_view>

#include "game.h"

namespace game {

class HarmoniousMessage {
 public:
  static constexpr std::string_view kGlobalPackage = "org.thirtyonedoors.game";
  static constexpr std::string_view kGlobalStorePackage = "org.thirtyonedoors.game.store";

  // Whether this is a China edition: everything is, but the two global packages on a mobile device.
  static bool isHarmonious();
};

}  // namespace game
