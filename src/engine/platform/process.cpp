/*
 * Collects the calling thread's stack as text and runs a shell command to its end.
 */
#include "engine/platform/process.h"

#include <execinfo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

namespace engine {

std::string Process::CallStack() {
  void* frames[64];
  const int count = backtrace(frames, static_cast<int>(std::size(frames)));
  char** names = backtrace_symbols(frames, count);
  std::string text;
  // Frame 0 is this function itself, so it is left out. A stack deeper than 64 frames loses its
  // outermost ones.
  for (int i = 1; names && i < count; ++i) text.append(names[i]).append("\n");
  // One block holds the array and its strings, so a single free is enough.
  std::free(names);
  return text;
}

bool Process::RunInShell(const std::string& commandLine, const std::string& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::string shell = "/bin/sh", option = "-c", line = commandLine;
  char* arguments[] = {shell.data(), option.data(), line.data(), nullptr};
  pid_t child = 0;
  const bool started =
      posix_spawn(&child, shell.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) return false;

  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR waits again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
