// The packaged files of the game, addressed by paths that cannot leave the content folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/data.h"

namespace engine {

// A packaged text, named as the file is without its folder and extension.
struct TextResource {
  std::string name;
  std::string text;
};

class Content {
 public:
  // Lays a folder over those mounted before, for the rest of the run.
  static void Mount(std::string folder);
  // Lays one file, held in memory, over every folder.
  static void MountText(std::string path, std::string text);

  // False for an empty or absolute path and for one with "..", a backslash or a NUL.
  static bool IsSafePath(std::string_view path);
  static bool Exists(std::string_view path);
  // Where a file is on disk, for libraries and threads that open it themselves.
  static std::optional<std::string> Locate(std::string_view path);
  // None, without a log line, when the file is missing or unreadable.
  static std::optional<std::string> Read(std::string_view path);
  static std::optional<TextResource> ReadText(std::string_view path);
  // Parsed once a run. Null when the file is missing (silently) or broken (reported).
  static const Data* ReadData(std::string_view path);
  // Every file whose path ends with `suffix`, sorted.
  static std::vector<std::string> List(std::string_view suffix);
};

}  // namespace engine
