/*
 * Finds packaged files by searching layers: texts held in memory first, then the mounted folders
 * from the newest to the oldest. Read goes through both, and ReadText and ReadData build on it.
 * Locate knows the folders alone, since a text in memory has no place on disk. Parsed data is kept
 * by path, so ReadData hands out pointers into that store.
 */
#include "engine/io/content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/per_run.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Mounts {
  std::vector<std::string> folders;  // The topmost first.
  std::map<std::string, std::string, std::less<>> texts;
  // An entry without a value marks a file that failed to parse, so it is not parsed and reported
  // again. Adding entries to a map leaves the others in place, which keeps the pointers from
  // ReadData good.
  std::map<std::string, std::optional<Data>, std::less<>> parsed;
};

PerRun<Mounts> mounts;

}  // namespace

void Content::Mount(std::string folder) {
  mounts().folders.insert(mounts().folders.begin(), std::move(folder));
}

void Content::MountText(std::string path, std::string text) {
  // Makes the next ReadData parse the new text. Pointers it gave out earlier for this path end
  // here. `path` is still needed for this, so it is moved only afterwards.
  mounts().parsed.erase(path);
  mounts().texts[std::move(path)] = std::move(text);
}

bool Content::IsSafePath(std::string_view path) {
  if (path.find('\\') != path.npos || path.find('\0') != path.npos) return false;
  for (const std::string& step : Split(path, '/')) {
    // An empty step comes from a leading or doubled slash, as in "/a" or "a//b".
    if (step.empty() || step == "..") return false;
  }
  return true;
}

bool Content::Exists(std::string_view path) {
  return mounts().texts.contains(path) || Locate(path);
}

std::optional<std::string> Content::Locate(std::string_view path) {
  if (!IsSafePath(path)) return std::nullopt;
  for (const std::string& folder : mounts().folders) {
    std::string file = folder + "/" + std::string(path);
    // With an error code, a folder that is missing or cannot be read counts as not having the file
    // instead of throwing.
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Content::Read(std::string_view path) {
  if (const auto text = mounts().texts.find(path); text != mounts().texts.end()) {
    return text->second;
  }
  const std::optional<std::string> file = Locate(path);
  if (!file) return std::nullopt;
  // Binary, so that line ends and other bytes arrive unchanged. An empty file gives an empty
  // string, not none.
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::optional<TextResource> Content::ReadText(std::string_view path) {
  std::optional<std::string> text = Read(path);
  if (!text) return std::nullopt;
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
  // Only the last extension goes: "ui/menu.en.txt" becomes "menu.en".
  std::string name(path.substr(path.rfind('/') + 1));
  name = name.substr(0, name.rfind('.'));
  return TextResource{std::move(name), std::move(*text)};
}

const Data* Content::ReadData(std::string_view path) {
  auto& parsed = mounts().parsed;
  auto entry = parsed.find(path);
  if (entry == parsed.end()) {
    const std::optional<std::string> text = Read(path);
    // A missing file is not remembered, so the next call looks for it again.
    if (!text) return nullptr;
    entry = parsed.emplace(path, Data::Parse(*text, path)).first;
  }
  return entry->second ? &*entry->second : nullptr;
}

std::vector<std::string> Content::List(std::string_view suffix) {
  // The set sorts the paths and lists a file once even if several layers have it.
  std::set<std::string> paths;
  for (const auto& text : mounts().texts) paths.insert(text.first);
  for (const std::string& folder : mounts().folders) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(
             folder, fs::directory_options::follow_directory_symlink, ignored)) {
      // Relative to its folder, so the path can be handed back to Read.
      if (entry.is_regular_file(ignored)) paths.insert(entry.path().lexically_relative(folder));
    }
  }
  std::erase_if(paths, [suffix](const std::string& path) { return !path.ends_with(suffix); });
  return {paths.begin(), paths.end()};
}

}  // namespace engine
