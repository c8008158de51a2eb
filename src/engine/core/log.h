// The log. Lines go to standard error and to the hook. Main thread only.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace engine {

// Fatal is for a broken assertion: a mistake in the program rather than in its input.
enum class LogLevel { Info, Warning, Error, Fatal };

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(LogLevel level, const std::string& text);

  // Sees every line. It outlives runs, so that a tool can watch one from before its start.
  static CallbackList<LogLevel, const std::string&>& Hook();
  // Lines below this level, or all when `echo` is false, stay off standard error.
  static void SetEcho(bool echo, LogLevel lowest = LogLevel::Info);
};

}  // namespace engine
