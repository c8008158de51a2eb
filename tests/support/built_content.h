// The folders that the build fills, for tests and benchmarks that need baked art or fonts.
#pragma once

#include <string>

#include "engine/io/content.h"
#include "engine/platform/device.h"

namespace engine {

inline std::string BuildFolder() { return Device::ProgramFolder() + "/.."; }

inline void MountBuiltContent() {
  Content::Mount(BuildFolder() + "/content");
  Content::Mount(BuildFolder() + "/test-content");
}

}  // namespace engine
