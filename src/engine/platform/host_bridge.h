// Calls into the program that hosts the game on a handset. The host answers by sending messages to
// objects by name.
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace engine {

class HostBridge {
 public:
  // False when the call reached nobody, as always on this platform.
  static bool Call(std::string_view method) {
    Log::Warning("此平台没有宿主活动，无法调用 {}", method);
    return false;
  }
};

}  // namespace engine
