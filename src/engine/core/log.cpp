/*
 * Writes a line to standard error if the echo settings let it through, then raises it on the hook
 * whatever its level.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

bool echoOn = true;
LogLevel lowestEchoed = LogLevel::Info;
bool insideHook = false;

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  // Indexed by `LogLevel`, so the order must match.
  static constexpr const char* kPrefixes[] = {"info", "warning", "error", "fatal"};
  if (echoOn && level >= lowestEchoed) {
    std::fprintf(stderr, "%s: %s\n", kPrefixes[static_cast<int>(level)], text.c_str());
  }
  if (insideHook) return;  // A listener that logs must not hear itself.
  insideHook = true;
  Hook().Raise(level, text);
  // Reached even if a listener throws a standard exception, because `Raise` guards each call.
  insideHook = false;
}

CallbackList<LogLevel, const std::string&>& Log::Hook() {
  static CallbackList<LogLevel, const std::string&> hook;
  return hook;
}

void Log::SetEcho(bool echo, LogLevel lowest) {
  echoOn = echo;
  lowestEchoed = lowest;
}

}  // namespace engine
