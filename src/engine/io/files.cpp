/*
 * Does file work through POSIX calls, most of them routed through a replaceable FileOperations
 * object, and turns failures into FileError with the system's reason. New contents go into a
 * temporary file beside the target, are synced, and are then renamed over it, after which the
 * folder is synced too; appending and copying take the same way. OpenFile holds a descriptor and
 * gives it back on every way out, exceptions included. Status checks, listings and path arithmetic
 * go straight to the system or std::filesystem.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kOwnerOnly = 0600;

FileOperations* installed = nullptr;

// The pointer is looked up on every call, so an installed replacement takes effect from the next
// operation on.
FileOperations& Operations() {
  static FileOperations system;
  return installed ? *installed : system;
}

// The default argument is evaluated at the call, so errno is taken before formatting the message
// can change it. A caller that does more work after the failing call must save errno and pass it.
[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
  throw FileError(fmt::format("无法{} {}：{}", action, path, std::strerror(error)));
}

// ENOTDIR means that a parent in the path is a plain file: with a file "a", nothing can exist at
// "a/b".
bool MeansMissing(int error) { return error == ENOENT || error == ENOTDIR; }

// stat follows links, so a link whose target is gone counts as missing.
std::optional<struct stat> Status(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) return status;
  if (MeansMissing(errno)) return std::nullopt;
  Fail("查看", path);
}

class OpenFile {
 public:
  OpenFile(std::string path, int flags)
      : path_(std::move(path)),
        file_(Operations().Open(path_.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {
    if (file_ < 0) Fail("打开", path_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    // The number is -1 once SyncAndClose has run. A failed close is ignored here because a
    // destructor must not throw; writers learn of it through SyncAndClose.
    if (file_ >= 0) Operations().Close(file_);
  }

  // Up to the size that the file has now: a link to an endless device must not fill the memory.
  std::string ReadAll(size_t limit) {
    struct stat status;
    // Asks the open descriptor rather than the path, so the checks hold for the very file that is
    // read, even if the path is given to another one meanwhile.
    if (::fstat(file_, &status) != 0) Fail("查看", path_);
    if (S_ISDIR(status.st_mode)) Fail("读取", path_, EISDIR);
    if (!S_ISREG(status.st_mode)) {
      throw NotAFileError(fmt::format("无法读取 {}：它不是普通文件", path_));
    }
    // The limit itself is still allowed: with a limit of 10, a file of 10 bytes is read and one of
    // 11 throws.
    if (static_cast<uintmax_t>(status.st_size) > limit) {
      throw TooLargeError(
          fmt::format("无法读取 {}：它有 {} 字节，超过 {}", path_, status.st_size, limit));
    }
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    // A read may give less than asked: 100 bytes can come as 60 and then 40. Zero means the file
    // has shrunk since fstat, and the resize below then cuts off the unfilled tail. EINTR is a
    // signal, not a failure, so the read is repeated.
    while (done < bytes.size()) {
      const long count = Operations().Read(file_, bytes.data() + done, bytes.size() - done);
      if (count == 0) break;
      if (count > 0) done += count;
      if (count < 0 && errno != EINTR) Fail("读取", path_);
    }
    bytes.resize(done);
    return bytes;
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      long count = Operations().Write(file_, bytes.data(), bytes.size());
      // The system may take only part: when 4 of 10 bytes are written, the remaining 6 go into the
      // next round.
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) Fail("写入", path_);
    }
  }

  void SyncAndClose() {
    // EINVAL: this file system cannot sync such a file, so there is nothing to wait for.
    if (Operations().Sync(file_) != 0 && errno != EINVAL) Fail("同步", path_);
    // The member becomes -1 before the result is checked, so when Fail throws, the destructor does
    // not close the number again; it could belong to another file by then.
    if (Operations().Close(std::exchange(file_, -1)) != 0) Fail("关闭", path_);
  }

 private:
  std::string path_;
  int file_;
};

std::vector<std::string> List(const std::string& folder, bool folders) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // A separate error code, so that one link that leads nowhere does not end the walk. Such an
    // entry is no folder and is listed among the files.
    std::error_code brokenLink;
    if (it->is_directory(brokenLink) == folders) paths.push_back(it->path());
  }
  if (error) Fail("列出", folder, error.value());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  auto status = Status(path);
  return status && !S_ISDIR(status->st_mode);
}

bool Files::IsWritable(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

bool Files::FolderExists(const std::string& path) {
  auto status = Status(path);
  return status && S_ISDIR(status->st_mode);
}

// Without blocking, so that opening a pipe that nobody writes to returns at once.
std::string Files::Read(const std::string& path, size_t limit) {
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(limit);
}

std::optional<std::string> Files::ReadIfExists(const std::string& path, size_t limit) {
  if (!Status(path)) return std::nullopt;
  return Read(path, limit);
}

// The temporary file lies in the target's own folder because rename cannot cross file systems.
// Syncing comes before the rename, otherwise a power cut could leave the new name on missing
// bytes.
void Files::Replace(const std::string& path, std::string_view bytes) {
  // Named by process, so that two copies of the game never write into one temporary file.
  // DeleteLeftovers knows this form.
  const std::string temporary = fmt::format("{}.{}.tmp", path, ::getpid());
  try {
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    file.SyncAndClose();
    Move(temporary, path);
  } catch (const FileError&) {
    // The file may never have been created, or may already have been moved, so the result is
    // ignored. The rethrow keeps the first error and its type.
    Operations().Unlink(temporary.c_str());
    throw;
  }
}

void Files::Append(const std::string& path, std::string_view bytes) {
  // Rewrites the whole file, so a failure cannot leave half of the addition behind. A missing file
  // counts as empty.
  Replace(path, ReadIfExists(path).value_or("").append(bytes));
}

void Files::Copy(const std::string& from, const std::string& to) { Replace(to, Read(from)); }

void Files::Move(const std::string& from, const std::string& to) {
  if (Operations().Rename(from.c_str(), to.c_str()) != 0) Fail("替换", to);
  // The new name is an entry in the folder, which must be synced itself to survive a power cut.
  // FullPath comes first because the bare name "a.txt" has an empty parent, which cannot be
  // opened.
  OpenFile(FolderOf(FullPath(to)), O_RDONLY | O_DIRECTORY).SyncAndClose();
}

bool Files::Link(const std::string& from, const std::string& to) {
  if (Operations().Link(from.c_str(), to.c_str()) != 0) {
    // These errors mean that a link is not possible here, and the caller can fall back on a copy.
    // Others throw, among them EEXIST when `to` is taken.
    if (errno == EPERM || errno == EXDEV || errno == ENOTSUP || errno == EMLINK) return false;
    Fail("链接到", to);
  }
  OpenFile(FolderOf(FullPath(to)), O_RDONLY | O_DIRECTORY).SyncAndClose();
  return true;
}

void Files::Delete(const std::string& path) {
  if (Operations().Unlink(path.c_str()) != 0 && !MeansMissing(errno)) Fail("删除", path);
}

int Files::DeleteLeftovers(const std::string& folder, const std::string& prefix) {
  if (!FolderExists(folder)) return 0;
  int deleted = 0;
  for (const std::string& path : ListFiles(folder)) {
    const std::string name = NameOf(path);
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    // For the prefix "settings.json", the name "settings.json.4312.tmp" becomes
    // "settings.json.4312"; the last dot is at 13, just past the prefix, and the digits are
    // "4312".
    const std::string_view rest = std::string_view(name).substr(0, name.size() - 4);
    const size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot < prefix.size()) continue;
    const std::string_view digits = rest.substr(dot + 1);
    // Nine digits make at most 999999999, which fits a 32-bit process number, so neither stol nor
    // the cast can overflow.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != digits.npos)
      continue;
    const pid_t writer = static_cast<pid_t>(std::stol(std::string(digits)));
    // A process that lives may be writing it now; EPERM means one lives under another user.
    if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
    Delete(path);
    ++deleted;
  }
  return deleted;
}

void Files::CreateFolder(const std::string& path) {
  fs::path level;
  for (const fs::path& name : fs::path(path)) {
    level /= name;
    // "/a/b" is made as "/", "/a" and "/a/b". If another process creates a level between the check
    // and the call, the call fails, but the second check finds the folder and the walk goes on.
    if (FolderExists(level) || Operations().MakeFolder(level.c_str()) == 0) continue;
    // Saved first, because the stat inside FolderExists may overwrite errno.
    const int error = errno;
    if (!FolderExists(level)) Fail("创建文件夹", level, error);
  }
}

void Files::DeleteFolder(const std::string& path, bool recursive) {
  if (!FolderExists(path)) return;
  std::error_code error;
  // Without `recursive`, a folder that still holds something is an error and stays.
  recursive ? fs::remove_all(path, error) : fs::remove(path, error);
  if (error) Fail("删除文件夹", path, error.value());
}

std::vector<std::string> Files::ListFiles(const std::string& folder) { return List(folder, false); }

std::vector<std::string> Files::ListFolders(const std::string& folder) {
  return List(folder, true);
}

int64_t Files::ModifiedTime(const std::string& path) {
  auto status = Status(path);
  if (!status) Fail("查看", path, ENOENT);
  return status->st_mtim.tv_sec * int64_t{1'000'000'000} + status->st_mtim.tv_nsec;
}

// Resolves ".." by text alone: "/a/b/../c" becomes "/a/c" even where "b" is a link to elsewhere.
std::string Files::FullPath(const std::string& path) {
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  if (error) Fail("定位", path, error.value());
  return full.lexically_normal();
}

std::string Files::FolderOf(const std::string& path) { return fs::path(path).parent_path(); }

std::string Files::NameOf(const std::string& path) {
  fs::path whole(path);
  // A path with a closing slash has no file name of its own, so "a/b/" is cut to "a/b" and gives
  // "b".
  return (whole.has_filename() ? whole : whole.parent_path()).filename();
}

int FileOperations::Open(const char* path, int flags, int mode) {
  return ::open(path, flags, mode);
}
long FileOperations::Read(int file, void* buffer, size_t size) {
  return ::read(file, buffer, size);
}
long FileOperations::Write(int file, const void* bytes, size_t size) {
  return ::write(file, bytes, size);
}
int FileOperations::Sync(int file) { return ::fsync(file); }
int FileOperations::Close(int file) { return ::close(file); }
int FileOperations::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileOperations::Link(const char* from, const char* to) { return ::link(from, to); }
int FileOperations::Unlink(const char* path) { return ::unlink(path); }
int FileOperations::MakeFolder(const char* path) { return ::mkdir(path, 0700); }

// Only the pointer is kept, so the object must outlive its time in place.
void FileOperations::Install(FileOperations* operations) { installed = operations; }

}  // namespace engine
