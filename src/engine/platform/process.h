// This process and others, for developers' tools.
#pragma once

#include <string>

namespace engine {

class Process {
 public:
  // One line for each frame, the innermost first.
  static std::string CallStack();
  // Waits for the command line to end; true when it succeeded. An empty folder is the current one.
  // The shell reads the line, so it must never hold outside input.
  static bool RunInShell(const std::string& commandLine, const std::string& folder);
};

}  // namespace engine
