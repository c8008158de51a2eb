/*
 * Reads the machine's facts from uname, sysconf and /proc, and turns a locale name into a
 * language. A figure that /proc does not give comes back empty or as 0 rather than as an error.
 * The device facts are one editable record in a PerRun, while system and memory figures are read
 * afresh on each call.
 */
#include "engine/platform/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<DeviceFacts> facts;

// What follows the colon on the first line that starts with `key` in a /proc file.
std::string ProcValue(const char* path, std::string_view key) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(key)) continue;
    // With the key "MemTotal", a line "MemTotal:   2048 kB" gives "2048 kB". The key matches as a
    // prefix, so the first line that begins with it wins.
    const size_t start = line.find_first_not_of(" \t:", key.size());
    return start == std::string::npos ? "" : line.substr(start);
  }
  return {};
}

double ProcMegabytes(const char* path, std::string_view key) {
  // strtol stops at the space before the unit, so "2048 kB" becomes 2048 and then 2.0; an absent
  // key reads as 0.
  return std::strtol(ProcValue(path, key).c_str(), nullptr, 10) / 1024.0;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // In the order of SystemLanguage.
  constexpr std::string_view kCodes[] = {
      "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
      "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
      "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
  std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
  if (code == "zh") {
    // The whole locale is searched, since the region or script follows the code: "zh_TW.UTF-8" is
    // traditional, "zh_CN.UTF-8" simplified.
    for (std::string_view mark : {"TW", "HK", "MO", "Hant"}) {
      if (locale.find(mark) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
  }
  if (code == "nb" || code == "nn") code = "no";
  if (code == "sr" || code == "hr" || code == "bs") code = "sh";
  for (size_t i = 0; i < std::size(kCodes); ++i) {
    // The index is the enum's number, so both lists must keep the same order: "de" at 15 is
    // German.
    if (kCodes[i] == code) return static_cast<SystemLanguage>(i);
  }
  return SystemLanguage::Unknown;
}

std::string LocaleOfEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to nothing is passed over like one that is not set.
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

DeviceFacts& Device::Facts() { return facts(); }

SystemFacts Device::System() {
  utsname names{};
  uname(&names);
  return {.operatingSystem = fmt::format("{} {} {}", names.sysname, names.release, names.machine),
          .hostName = names.nodename,
          .processor = ProcValue("/proc/cpuinfo", "model name"),
          .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
          .memoryMb = static_cast<int>(ProcMegabytes("/proc/meminfo", "MemTotal"))};
}

MemoryUse Device::Memory() {
  return {ProcMegabytes("/proc/self/status", "VmRSS"), ProcMegabytes("/proc/self/status", "VmHWM")};
}

std::string Device::ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
