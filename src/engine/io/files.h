// Files outside the packaged content: saves, settings, pictures the player makes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace engine {

// The message names the path and the system's reason.
struct FileError : Error {
  using Error::Error;
};

// The path names neither a file nor a folder but a pipe, a device or a socket, which is never read.
struct NotAFileError : FileError {
  using FileError::FileError;
};

// The file is larger than the reader would take. Like what is no file, it is never read.
struct TooLargeError : NotAFileError {
  using NotAFileError::NotAFileError;
};

// Operations throw FileError when they fail. File contents are bytes held in a string.
class Files {
 public:
  // False only when there is no such thing; not being able to tell is an error.
  static bool Exists(const std::string& path);
  static bool FolderExists(const std::string& path);
  static bool IsWritable(const std::string& path);

  // Reads no more than the size the file had when opened, and never waits on a pipe. A file of
  // more than `limit` bytes is not read at all.
  static std::string Read(const std::string& path, size_t limit = SIZE_MAX);
  // None when the file is missing. A file that is there but unreadable is still an error.
  static std::optional<std::string> ReadIfExists(const std::string& path, size_t limit = SIZE_MAX);

  // Creates or replaces the file whole: whatever happens, it holds either the old or the new bytes.
  // Only its owner may read it.
  static void Replace(const std::string& path, std::string_view bytes);
  static void Append(const std::string& path, std::string_view bytes);
  static void Copy(const std::string& from, const std::string& to);  // replaces `to`
  static void Move(const std::string& from, const std::string& to);  // replaces `to`
  // Gives what `from` names a second name, without copying it. False where the file system keeps
  // no such links; `to` must not exist.
  static bool Link(const std::string& from, const std::string& to);
  static void Delete(const std::string& path);  // a missing file is no error
  // Deletes the temporary files that Replace left in the folder for files whose names start with
  // `prefix`, when the process that wrote them has ended. Gives how many went.
  static int DeleteLeftovers(const std::string& folder, const std::string& prefix);

  static void CreateFolder(const std::string& path);  // with its missing parents
  static void DeleteFolder(const std::string& path, bool recursive = true);

  // The paths of what lies directly in the folder, sorted.
  static std::vector<std::string> ListFiles(const std::string& folder);
  static std::vector<std::string> ListFolders(const std::string& folder);

  // Nanoseconds since the epoch.
  static int64_t ModifiedTime(const std::string& path);

  // Path arithmetic; these touch no file.
  static std::string FullPath(const std::string& path);
  static std::string FolderOf(const std::string& path);
  static std::string NameOf(const std::string& path);
};

// The system calls behind Files, with their POSIX results. Tests put their own in place to make a
// chosen call fail.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  virtual int Open(const char* path, int flags, int mode);
  virtual long Read(int file, void* buffer, size_t size);
  virtual long Write(int file, const void* bytes, size_t size);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const char* from, const char* to);
  virtual int Link(const char* from, const char* to);
  virtual int Unlink(const char* path);
  virtual int MakeFolder(const char* path);

  // Null restores the system's own.
  static void Install(FileOperations* operations);
};

}  // namespace engine
