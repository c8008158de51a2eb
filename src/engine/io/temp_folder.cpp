/*
 * mkdtemp fills in the X's within path_ itself, which then names the new folder; destruction
 * removes it, ignoring errors.
 */
#include "engine/io/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/files.h"

namespace engine {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "thirtyone-XXXXXX") {
  if (!mkdtemp(path_.data())) throw FileError("无法创建文件夹 " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
