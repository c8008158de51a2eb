// What the game may know of the device and the package it runs as.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Linux, MacOS, Windows, Phone, Tablet, Console };

// The numbers are stored in saves.
// clang-format off
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
  Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
  SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

// The language of a locale name such as "zh_CN.UTF-8". The locale need not be installed.
SystemLanguage LanguageOfLocale(std::string_view locale);
// The first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string LocaleOfEnvironment();

struct DeviceFacts {
  PlatformKind kind = PlatformKind::Linux;
  SystemLanguage language = SystemLanguage::English;
  std::string model = "PC";
  std::string packageIdentifier;
  std::string productName;
  std::string companyName;
  std::string version;
  std::string dataFolder;  // persistent; no trailing slash
  std::string serviceUrl;  // base address of the game's web services; no trailing slash
};

// The machine itself, for developers' eyes.
struct SystemFacts {
  std::string operatingSystem;
  std::string hostName;
  std::string processor;
  int processorCount = 0;
  int memoryMb = 0;
};

struct MemoryUse {
  double residentMb = 0;
  double peakResidentMb = 0;
};

class Device {
 public:
  // Filled in when the run starts; tests may change it.
  static DeviceFacts& Facts();

  static PlatformKind Kind() { return Facts().kind; }
  static bool IsMobile() { return Kind() == PlatformKind::Phone || Kind() == PlatformKind::Tablet; }
  static bool IsConsole() { return Kind() == PlatformKind::Console; }
  static SystemLanguage Language() { return Facts().language; }
  static const std::string& Model() { return Facts().model; }
  static const std::string& PackageIdentifier() { return Facts().packageIdentifier; }
  static const std::string& DataFolder() { return Facts().dataFolder; }
  static const std::string& ServiceUrl() { return Facts().serviceUrl; }

  static SystemFacts System();
  static MemoryUse Memory();
  // The folder that holds the running program.
  static std::string ProgramFolder();
};

}  // namespace engine
