// While it lives, the Nth system call behind engine::Files fails with an I/O error. Loop over N
// until `Failed()` stays false to try every failure that an operation can meet.
#pragma once

#include <cerrno>

#include "engine/io/files.h"

namespace engine {

class FailingFiles : public FileOperations {
 public:
  explicit FailingFiles(int failingCall) : callsLeft_(failingCall) { Install(this); }
  ~FailingFiles() override { Install(nullptr); }

  bool Failed() const { return callsLeft_ <= 0; }

  int Open(const char* path, int flags, int mode) override {
    return Due() ? -1 : FileOperations::Open(path, flags, mode);
  }
  long Read(int file, void* buffer, size_t size) override {
    return Due() ? -1 : FileOperations::Read(file, buffer, size);
  }
  // Writes half at a time, so that a failure can also come in the middle.
  long Write(int file, const void* bytes, size_t size) override {
    return Due() ? -1 : FileOperations::Write(file, bytes, size > 64 ? size / 2 : size);
  }
  int Sync(int file) override { return Due() ? -1 : FileOperations::Sync(file); }
  int Close(int file) override {
    const int result = FileOperations::Close(file);
    return Due() ? -1 : result;
  }
  int Rename(const char* from, const char* to) override {
    return Due() ? -1 : FileOperations::Rename(from, to);
  }
  int Link(const char* from, const char* to) override {
    return Due() ? -1 : FileOperations::Link(from, to);
  }
  int Unlink(const char* path) override { return Due() ? -1 : FileOperations::Unlink(path); }
  int MakeFolder(const char* path) override {
    return Due() ? -1 : FileOperations::MakeFolder(path);
  }

 private:
  bool Due() {
    if (--callsLeft_ != 0) return false;
    errno = EIO;
    return true;
  }

  int callsLeft_;
};

}  // namespace engine
