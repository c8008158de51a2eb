// One game at a time on a data folder, so that two never overwrite each other's progress.
#pragma once

#include <string>
#include <vector>

namespace app {

// An advisory lock on a file in the folder. The kernel lets go of it when the process ends, however
// it ends, so a crash never leaves the folder locked.
class DataFolderLock {
 public:
  // Creates the folder when it is missing. Where no lock can be made, the game is played without
  // one, and the error is logged.
  explicit DataFolderLock(const std::string& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Another process holds the folder.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int file_ = -1;
  bool heldElsewhere_ = false;
};

// What the player is told when the game is already open, in both languages, from the text tables
// of the content folders.
std::string AlreadyOpenMessage(const std::vector<std::string>& content);

}  // namespace app
