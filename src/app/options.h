// The command line that the game and playtest share.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/window.h"

namespace CLI {
class App;
}

namespace app {

inline const std::set<std::string> kEditions{"desktop", "global", "china"};

struct Options {
  std::string edition;  // One of those; empty goes by the language.
  std::string locale;
  std::string dataDir;
  std::vector<std::string> content;  // Later folders lie over earlier ones.
  std::string service = "http://127.0.0.1:3000";
  engine::PixelSize window;
  bool fullscreen = false;
  bool dev = false;
  std::string firstScene = "HealthWarning";
};

void AddOptions(CLI::App& parser, Options& options);
// Ends the program for --help and --version, and with one line for a bad option.
void ParseOrExit(CLI::App& parser, int argc, char** argv);

// These throw `engine::Error` with a line for the user.
engine::PixelSize ParseWindowSize(const std::string& text);
// A built folder beside the program's own, or where it is installed.
std::string FindContent(const std::string& name = "content");
std::string DefaultDataDir();

}  // namespace app
