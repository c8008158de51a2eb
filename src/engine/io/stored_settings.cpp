/*
 * Holds the settings as one JSON object in memory, loaded when the store is built and written back
 * whole. Setters change only the memory and mark it as changed; Save, called by hand or by the
 * store's destructor, brings it to disk. Contents that do not parse are moved aside for a fresh
 * start, while a file that cannot be read blocks saving.
 */
#include "engine/io/stored_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// `path` is built from `folder`, so their order must stay. With an empty folder nothing is loaded,
// and Save reports success without writing.
struct Store {
  const std::string folder = Device::DataFolder();
  const std::string path = folder + "/settings.json";
  Json values = Json::object();
  bool changed = false;
  bool unreadable = false;  // the file may be sound, so it must not be written over

  Store() {
    if (folder.empty()) return;
    try {
      Files::DeleteLeftovers(folder, "settings.json");
      // Two levels, because SetAside can itself fail: its FileError passes the inner handler and
      // is caught outside, which marks the file as unreadable.
      try {
        if (auto text = Files::ReadIfExists(path)) Decode(*text);
      } catch (const NotAFileError&) {
        SetAside("不是普通文件");  // a pipe would hang the start, a device fill the memory
      }
    } catch (const FileError& error) {
      unreadable = true;
      Log::Error("设置读取失败：{}", error.what());
    }
  }

  // The end of the run, after the last teardown hook that could store something.
  ~Store() { Save(); }

  bool Save() {
    if (!changed || folder.empty()) return true;
    try {
      // Thrown so that it is logged like other failures. `changed` stays true, so a later Save
      // tries again.
      if (unreadable) throw FileError(path + " 无法读取，因此保留原样");
      Files::CreateFolder(folder);
      // Without the replace handler, text that is not valid UTF-8 would make dump throw an
      // exception that is no FileError, and from the destructor that would end the program.
      Files::Replace(path, values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    } catch (const FileError& error) {
      Log::Error("设置保存失败：{}", error.what());
      return false;
    }
    changed = false;
    return true;
  }

  void Decode(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Broken text parses to a discarded value, which is no object; a valid array or number is
    // turned away as well.
    if (parsed.is_object()) {
      values = std::move(parsed);
      return;
    }
    SetAside("已损坏");
  }

  void SetAside(const char* what) {
    std::string aside = path + ".damaged";
    // Earlier copies are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and so on.
    for (int n = 2; Files::Exists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
    Files::Move(path, aside);
    Log::Error("设置文件{}，已移至 {} 并重新开始", what, aside);
  }

  const Json& Find(const std::string& key) const {
    static const Json kMissing;
    auto found = values.find(key);
    return found == values.end() ? kMissing : *found;
  }

  void Set(const std::string& key, Json value) {
    Json& stored = values[key];
    // The types are compared too because JSON numbers 1 and 1.0 are equal, yet GetInt and GetFloat
    // tell them apart. A new key starts as null.
    changed |= stored.type() != value.type() || stored != value;
    stored = std::move(value);
  }
};

PerRun<Store> store;

}  // namespace

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
  const Json& value = store().Find(key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

int StoredSettings::GetInt(const std::string& key, int fallback) {
  const Json& value = store().Find(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float StoredSettings::GetFloat(const std::string& key, float fallback) {
  const Json& value = store().Find(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
  store().Set(key, value);
}
void StoredSettings::SetInt(const std::string& key, int value) { store().Set(key, value); }
void StoredSettings::SetFloat(const std::string& key, float value) { store().Set(key, value); }

bool StoredSettings::Has(const std::string& key) { return store().values.contains(key); }

void StoredSettings::Delete(const std::string& key) {
  store().changed |= store().values.erase(key) > 0;
}

void StoredSettings::DeleteAll() {
  // Must be asked before the clear, which leaves nothing to tell by.
  store().changed |= !store().values.empty();
  store().values.clear();
}

bool StoredSettings::Save() { return store().Save(); }

}  // namespace engine
