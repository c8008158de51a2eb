// bake-art: builds a content folder from its sources, or previews one sheet. See docs/art.md.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/render/image.h"
#include "engine/render/picture_file.h"
#include "inventory.h"
#include "paint.h"
#include "sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::PictureHeader;
using engine::Pixel;

constexpr std::string_view kUsage =
    "usage: bake-art [--kit DIR] [--link NAME FILE]... SOURCE-DIR BUILT-DIR\n"
    "       bake-art [--kit DIR] --preview SHEET.svg OUT.png [ID-TO-HIDE]...\n";

// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// Several builds may share the cache, so a file appears whole or not at all.
bool TryWrite(const fs::path& file, const std::string& bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // The thread's id keeps writers of the same file on separate temporary names. The temporary lies
  // in the same folder as the file, so the rename stays within one file system and replaces the
  // old file in one step.
  const fs::path temporary = file.string() + "." + std::to_string(gettid());
  std::ofstream out(temporary, std::ios::binary);
  out << bytes;
  // Closing flushes the stream, so a full disk shows in its state before the rename.
  out.close();
  if (out) fs::rename(temporary, file, error);
  return out && !error;
}

void Write(const fs::path& file, const std::string& bytes) {
  if (!TryWrite(file, bytes)) throw std::runtime_error(file.string() + ": cannot be written");
}

// An empty result means that neither variable gives a place, and Baked then works without a cache.
fs::path CacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (cache && *cache) return fs::path(cache) / "thirtyone/art";
  return home ? fs::path(home) / ".cache/thirtyone/art" : fs::path();
}

// Reads only the header line, which makes the check cheap for large pictures. A missing file
// leaves the line empty.
bool IsBakedFrom(const fs::path& file, const std::string& fingerprint) {
  std::string line;
  std::getline(std::ifstream(file), line);
  const auto header = PictureHeader::Parse(line + "\n");
  return header && header->fingerprint == fingerprint;
}

// Cache files are named by fingerprint, so a changed drawing looks under another name and old
// entries need no clearing. The header is compared too before the file is used.
std::string Baked(const Drawing& drawing) {
  static const fs::path cache = CacheFolder();
  if (cache.empty()) return Paint(drawing);
  const std::string fingerprint = drawing.Fingerprint();
  if (IsBakedFrom(cache / fingerprint, fingerprint)) return Read(cache / fingerprint);
  std::string bytes = Paint(drawing);
  TryWrite(cache / fingerprint, bytes);  // A cache that cannot be written only costs time.
  return bytes;
}

// Runs every job even if some fail, so that one build shows all that is wrong.
void InParallel(size_t count, const std::function<void(size_t)>& job) {
  // The shared counter hands each index to exactly one thread.
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  // The set drops repeated messages and sorts them, so the order of the report does not depend on
  // the threads' timing.
  std::set<std::string> errors;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        errors.insert(error.what());
      }
    }
  };
  {
    // The threads join at the end of this block, so the errors can be read below without the lock.
    std::vector<std::jthread> threads;
    // Counts from 1 because the calling thread works as well: 8 hardware threads give 7 here. If
    // the count is unknown, it is 0 and the caller does all the jobs.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) threads.emplace_back(work);
    work();
  }
  std::string all;
  for (const std::string& error : errors) all += (all.empty() ? "" : "\n") + error;
  if (!all.empty()) throw std::runtime_error(all);
}

// Paths are relative to the folder, so the results for source and built can be compared. A folder
// that does not exist gives an empty set.
std::set<fs::path> FilesUnder(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code noFolder;
  for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(folder));
  }
  return files;
}

// By the name of the file that each becomes.
std::map<fs::path, Drawing> CutSheets(const fs::path& source, const std::vector<fs::path>& sheets,
                                      const Sheet::Kit& kit) {
  std::map<fs::path, Drawing> drawings;
  std::mutex mutex;
  InParallel(sheets.size(), [&](size_t index) {
    const Sheet sheet(source / sheets[index]);
    const fs::path own = fs::path(sheets[index]).replace_extension();
    const fs::path folder = sheet.Folder().value_or(own);
    for (Drawing& drawing : sheet.Cut(kit)) {
      // Normalised before the check, so that a way out hidden in the middle shows at the front:
      // sheet "Sheet" with id "../../a" becomes "../a". An absolute id would replace the folder
      // altogether, hence the other half of the test.
      fs::path name = (drawing.id.empty() ? own : folder / drawing.id).lexically_normal();
      const std::string problem = drawing.where + ": the picture \"" + name.string() + "\" ";
      if (name.is_absolute() || *name.begin() == "..") {
        throw std::runtime_error(problem + "leaves the content folder");
      }
      // Cutting runs without the lock; only the shared map needs it.
      const std::lock_guard lock(mutex);
      // The entry is added only if the name is free. Otherwise the first drawing stays, and its
      // place goes into the message.
      const auto [taken, added] =
          drawings.try_emplace(name += PictureHeader::kExtension, std::move(drawing));
      if (!added) throw std::runtime_error(problem + "is also drawn at " + taken->second.where);
    }
  });
  return drawings;
}

// Has to run after all other changes to the folder, since it sums up what it finds there. The
// inventory leaves itself out.
void WriteInventory(const fs::path& built) {
  std::string lines;
  for (const fs::path& name : FilesUnder(built)) {
    if (name == kInventory) continue;
    lines += Checksum(Read(built / name)) + " " + name.string() + "\n";
  }
  Write(built / kInventory, lines);
}

void Build(const fs::path& source, const fs::path& built, const Sheet::Kit& kit,
           const std::map<fs::path, fs::path>& links) {
  // Starts with everything in the built folder. Whatever still has a source is struck off on the
  // way, and the rest is deleted.
  std::set<fs::path> stale = FilesUnder(built);
  if (stale.erase(kInventory) == 0) {
    if (!stale.empty()) throw std::runtime_error(built.string() + ": holds files of another's");
    // Marks a new or empty folder at once, so that a build that fails halfway leaves one that the
    // next build accepts.
    Write(built / kInventory, "");
  }
  std::vector<fs::path> sheets;
  for (const fs::path& name : FilesUnder(source)) {
    if (name.extension() == ".svg") {
      // Sheets under the top folder Kit only lend parts to others and are not cut themselves.
      if (*name.begin() != "Kit") sheets.push_back(name);
      continue;
    }
    const std::string bytes = Read(source / name);
    // Striking off comes first: the old file is read only if there is one. Equal bytes are not
    // written again.
    if (stale.erase(name) == 0 || Read(built / name) != bytes) Write(built / name, bytes);
  }
  for (const auto& [name, file] : links) {
    if (stale.erase(name) != 0 && fs::read_symlink(built / name) == file) continue;
    fs::create_directories((built / name).parent_path());
    // A symlink cannot be created over an existing name. Removing a name that does not exist is no
    // error.
    fs::remove(built / name);
    fs::create_symlink(file, built / name);
  }
  // Cutting comes before the deletions, so a mistake in a sheet ends the build while the old
  // pictures are still there.
  const auto drawings = CutSheets(source, sheets, kit);
  // The pointers lead into the map above, which must stay unchanged until the jobs are done.
  std::vector<std::pair<fs::path, const Drawing*>> jobs;
  for (const auto& [name, drawing] : drawings) {
    stale.erase(name);
    jobs.emplace_back(built / name, &drawing);
  }
  for (const fs::path& name : stale) fs::remove(built / name);
  InParallel(jobs.size(), [&](size_t index) {
    const auto& [file, drawing] = jobs[index];
    // A picture whose header already carries the fingerprint is neither painted nor written.
    if (!IsBakedFrom(file, drawing->Fingerprint())) Write(file, Baked(*drawing));
  });
  WriteInventory(built);
}

void Paste(const Drawing& drawing, const std::string& bytes, Image& page) {
  const PictureHeader header = PictureHeader::Parse(bytes).value();
  const Image image = engine::DecodeImage(bytes.substr(bytes.find('\n') + 1)).value();
  // Undoes what Measure put into the header; the pivot and origin cancel out and leave the box's
  // edge on the sheet. With origin 25, pivot 30, box 20 and sheet 0 that is 25 - 0 + 5 - 10 = 20.
  const double left = drawing.origin.x - drawing.sheet.x + header.placeX - header.pivotX;
  const double top =
      drawing.origin.y - drawing.sheet.y - header.placeY + header.pivotY - header.height;
  for (int y = 0; y < page.height; ++y) {
    // Takes the baked pixel under the middle of the page pixel: row 12 with top 10 and scale 2
    // gives 2.5 * 2 = 5. Rounding down, not towards zero, keeps places just before the edge
    // negative, so they are skipped.
    const auto v = static_cast<int>(std::floor((y + 0.5 - top) * drawing.scale));
    for (int x = 0; v >= 0 && v < image.height && x < page.width; ++x) {
      const auto u = static_cast<int>(std::floor((x + 0.5 - left) * drawing.scale));
      if (u < 0 || u >= image.width) continue;
      const Pixel over = image.At(u, v);
      const auto mix = [&](int a, int b) {
        // Blends by the upper pixel's alpha: 100 under 200 at alpha 128 gives 150.
        return static_cast<uint8_t>(a + (b - a) * over.a / 255);
      };
      Pixel& under = page.At(x, y);
      under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
    }
  }
}

void Preview(const fs::path& file, const fs::path& out, const Sheet::Kit& kit,
             const std::set<std::string>& hidden) {
  std::vector<Drawing> drawings = Sheet(file).Cut(kit);
  std::erase_if(drawings, [&](const Drawing& drawing) { return hidden.contains(drawing.id); });
  if (drawings.empty()) throw std::runtime_error(file.string() + ": draws nothing");
  std::vector<std::string> baked(drawings.size());
  // Each job writes only its own element, so no lock is needed.
  InParallel(drawings.size(), [&](size_t index) { baked[index] = Baked(drawings[index]); });
  const Box& sheet = drawings[0].sheet;
  Image page(static_cast<int>(sheet.width), static_cast<int>(sheet.height), {138, 143, 150, 255});
  // Pasted one by one in the order of the cut, so later drawings cover earlier ones.
  for (size_t i = 0; i < drawings.size(); ++i) Paste(drawings[i], baked[i], page);
  // A bare file name has no parent folder for TryWrite to create; the absolute path has one.
  Write(fs::absolute(out), EncodePng(page));
}

int Run(const std::vector<std::string>& arguments) {
  Sheet::Kit kit;
  std::map<fs::path, fs::path> links;
  std::vector<std::string> rest;
  bool preview = false;
  // Options may stand anywhere among the paths. One without enough values after it counts as a
  // plain argument.
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--kit" && i + 1 < arguments.size()) {
      kit = Sheet::ReadKit(arguments[++i]);
    } else if (arguments[i] == "--link" && i + 2 < arguments.size()) {
      links[arguments[i + 1]] = arguments[i + 2];
      i += 2;
    } else if (arguments[i] == "--preview") {
      preview = true;
    } else {
      rest.push_back(arguments[i]);
    }
  }
  if (preview && rest.size() >= 2) {
    Preview(rest[0], rest[1], kit, {rest.begin() + 2, rest.end()});
  } else if (rest.size() == 2) {
    Build(rest[0], rest[1], kit, links);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace bake

// Exit codes are 0 for success, 1 for a failed build or preview and 2 for wrong usage.
int main(int argc, char** argv) {
  try {
    return bake::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
