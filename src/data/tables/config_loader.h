// Fetches text files by URL, or from the packaged content, without holding up a frame.
#pragma once

#include <string>
#include <vector>

#include "game.h"

namespace game {

// A file that cannot be fetched is logged and reaches its handler as the empty text.
class ConfigLoader : public Tracked {
 public:
  using ReadCfgHandle = Callback<const std::string&>;

  struct ConfigItem {
    std::string url;  // http://, https://, or a path in the packaged content
    ReadCfgHandle finishHandle;
  };

  // One file at a time, in order; then `finish`, at once for an empty list. A new list, or the end
  // of the loader, abandons the one before.
  void LoadConfigs(std::vector<ConfigItem> items, Callback<> finish);
  void LoadFinish() { loadCfgsFinish(); }

  static void LoadText(std::string url, ReadCfgHandle handler);
  static void LoadStreamingAssetText(std::string filePath, ReadCfgHandle handler);

 private:
  void LoadAt(size_t index);

  std::vector<ConfigItem> waitingCfgItems;
  Callback<> loadCfgsFinish;
  size_t loadIndex = 0;
  int listNumber_ = 0;
};

}  // namespace game
