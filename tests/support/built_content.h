// The folders that the build fills, for tests and benchmarks that need baked art or fonts.
#pragma once

#include <filesystem>
#include <string>

#include "engine/io/content.h"

namespace engine {

inline std::string BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline void MountBuiltContent() {
  Content::Mount(BuildFolder() + "/content");
  Content::Mount(BuildFolder() + "/test-content");
}

}  // namespace engine
