/*
 * Holds a data folder for one process by taking an exclusive `flock` on a file in it and keeping
 * the descriptor open. The constructor ends with the lock held, with the folder marked as held
 * elsewhere, or with an error logged and neither. A caller that finds the folder held can ask for
 * the message, which mounts the content itself and so needs no running game.
 */
#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/text/localization_tables.h"
#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/io/files.h"

namespace app {
namespace {

using namespace engine;

// The row of both text tables that says so.
constexpr std::string_view kAlreadyOpen = "2034";

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
  try {
    Files::CreateFolder(folder);
  } catch (const FileError& error) {
    Log::Error("无法锁定存档文件夹：{}", error.what());
    return;
  }
  const std::string path = folder + "/.lock";
  // Read-only, so that it also works in a folder that has become read-only since it was made.
  file_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (file_ < 0) {
    Log::Error("无法锁定存档文件夹：{}: {}", path, std::strerror(errno));
    return;
  }
  // Only an interrupted call is tried again. `LOCK_NB` makes a held lock fail at once with
  // `EWOULDBLOCK` instead of waiting for the other game to end.
  while (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      heldElsewhere_ = true;
    } else {
      Log::Error("无法锁定存档文件夹：{}: {}", path, std::strerror(errno));
    }
    return;
  }
}

DataFolderLock::~DataFolderLock() {
  // The file stays behind: were it deleted, two processes could each lock a different file of the
  // same name.
  if (file_ >= 0) ::close(file_);
}

std::string AlreadyOpenMessage(const std::vector<std::string>& content) {
  for (const std::string& folder : content) Content::Mount(folder);
  std::string message;
  for (const char* table : {"Config/text_en", "Config/text_zh"}) {
    game::LocalizationCfg texts;
    texts.LoadFile(table);
    const std::string text = texts.GetText(kAlreadyOpen);
    if (!text.empty()) message += (message.empty() ? "" : "\n") + text;
  }
  return message.empty() ? "另一个游戏正在使用这个存档文件夹" : message;
}

}  // namespace app
