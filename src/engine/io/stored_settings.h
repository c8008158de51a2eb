// A small persistent key/value store, kept in "settings.json" in the data folder.
#pragma once

#include <string>

namespace engine {

// Values keep their type: reading a key as another type gives the caller's default. The file is
// read on first use and written by Save, which also runs on an orderly exit.
class StoredSettings {
 public:
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);

  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);

  static bool Has(const std::string& key);
  static void Delete(const std::string& key);
  static void DeleteAll();

  // Writes the file when something has changed. A failure is logged and gives false.
  static bool Save();
};

}  // namespace engine
