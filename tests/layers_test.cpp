// Checks every #include under src/ against the layers that docs/architecture.md draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The part of a path under src/ by its folders alone: "engine/render", "shell", or a top file as
// "game.h".
std::string FolderPartOf(const std::string& path) {
  // The result has no more than two levels. For "engine/render/b.cpp" the second slash is at 13,
  // which gives "engine/render"; "data/up/e.cpp" gives "data", and a file directly in engine/
  // gives "engine".
  const size_t slash = path.find('/');
  if (slash == std::string::npos) return path;
  std::string top = path.substr(0, slash);
  if (top != "engine") return top;
  const size_t second = path.find('/', slash + 1);
  return second == std::string::npos ? "engine" : path.substr(0, second);
}

// The library that a system header belongs to; empty for the standard and system headers.
std::string LibraryOf(const std::string& header) {
  static const std::vector<std::pair<std::string, std::string>> prefixes{
      {"SDL", "SDL2"},
      {"curl/", "curl"},
      {"yaml-cpp/", "yaml-cpp"},
      {"nlohmann/", "json"},
      {"fmt/", "fmt"},
      {"png", "libpng"},
      {"jpeglib", "libjpeg"},
      {"jerror", "libjpeg"},
      {"ft2build", "FreeType"},
      {"freetype/", "FreeType"},
      {"imgui", "imgui"},
      {"box2d/", "Box2D"},
      {"polyclipping/", "Clipper"},
      {"vorbis/", "vorbisfile"},
      {"ogg/", "vorbisfile"},
      {"CLI/", "CLI11"},
      {"X11/", "X11"},
      {"gtest/", "GoogleTest"},
      {"gmock/", "GoogleTest"},
      {"benchmark/", "Google Benchmark"},
      {"httplib", "cpp-httplib"},
      {"openssl/", "OpenSSL"},
      {"cairo", "cairo"},
      {"librsvg/", "librsvg"},
      {"glib", "GLib"},
      {"libxml/", "libxml2"},
  };
  // The first prefix that matches wins. A prefix ending in a slash asks for the folder, as "curl/"
  // does, while "SDL" takes SDL.h as well as any folder whose name begins so. The second name of a
  // pair must be spelled as the table of layers spells it, since MayUse compares the two as text.
  for (const auto& [prefix, library] : prefixes) {
    if (header.starts_with(prefix)) return library;
  }
  return "";
}

// Returns the text between neighbouring bars with its spaces kept, so "| `a` | b |" gives " `a` "
// and " b ". Text after the last bar is dropped, and a row with fewer than two bars gives no
// cells.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  size_t start = row.find('|') + 1;
  for (size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1) {
    cells.push_back(row.substr(start, bar - start));
  }
  return cells;
}

// The names in backticks.
std::vector<std::string> Names(const std::string& cell) {
  std::vector<std::string> names;
  // Each turn starts behind the last closing backtick, or the mark that closes one name would open
  // the next. A backtick without a partner ends the search and keeps the names found so far.
  for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
    const size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    names.push_back(cell.substr(open + 1, close - open - 1));
    open = close + 1;
  }
  return names;
}

// Of `#include <x>` or `#include "x"`: the bracket and x. Nothing for any other line.
std::optional<std::pair<char, std::string>> Included(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  // Blanks may stand before and after the hash, so "  # include <SDL.h>" counts too. A search that
  // starts beyond the end of the line returns npos, so short lines need no length check.
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
  // The closing mark must fit the opening one. What follows it, such as a comment, is ignored.
  const size_t end = line.find(line[at] == '<' ? '>' : '"', at + 1);
  if (end == std::string::npos) return std::nullopt;
  return std::pair{line[at], line.substr(at + 1, end - at - 1)};
}

// Holds the rules read from the page and answers questions about them. Each row of the part table
// has a key in parts, even if it allows nothing, whereas libraries has a key only for a part that
// names at least one. Paths are relative to the source folder and use forward slashes.
struct Layers {
  std::map<std::string, std::set<std::string>> parts, libraries;
  struct Exception {
    std::vector<std::string> files;
    std::set<std::string> parts;
  };
  std::vector<Exception> exceptions;

  // Reads the two tables of the section "Layers".
  explicit Layers(const fs::path& page) {
    std::ifstream in(page);
    std::string line;
    bool inSection = false;
    std::string table;
    while (std::getline(in, line)) {
      // Only a heading of the second level opens or ends the section; a "### " heading inside it
      // changes nothing.
      if (line.starts_with("## ")) inSection = line == "## Layers";
      if (!inSection || !line.starts_with("|")) continue;
      const std::vector<std::string> cells = Cells(line);
      // The line under a table's head is known by its dashes directly after the bar. Written with
      // a space before them it would pass as a head row and hide the rows below it.
      if (cells.size() < 2 || cells[0].starts_with("---")) continue;
      // A first cell without backticks marks a head row, and its text selects how the following
      // rows are read. Cells keeps the spaces, which is why the names compared below have them.
      if (Names(cells[0]).empty()) {
        table = cells[0];
      } else if (table == " Part ") {
        const std::string part = Names(cells[0])[0];
        // Makes the key even when the second cell is empty. Without it a part that may include
        // nothing would not be Known, and each of its files would be reported as having no row.
        parts[part];
        for (const std::string& name : Names(cells[1])) parts[part].insert(name);
        // The column of libraries may be absent from a row.
        if (cells.size() > 2) {
          for (const std::string& name : Names(cells[2])) libraries[part].insert(name);
        }
      } else if (table == " Files ") {
        const std::vector<std::string> also = Names(cells[1]);
        exceptions.push_back({Names(cells[0]), {also.begin(), also.end()}});
      }
    }
  }

  bool Known(const std::string& part) const { return parts.count(part) != 0; }

  // A deeper folder with a row of its own is a part of its own.
  std::string PartOf(const std::string& path) const {
    // Tries the folders from the deepest upwards, and the first with a row wins:
    // "engine/core/sdl/g.cpp" belongs to "engine/core/sdl" if that is listed, otherwise to
    // "engine/core". The test for slash > 0 keeps slash - 1 from wrapping round.
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
      if (Known(path.substr(0, slash))) return path.substr(0, slash);
    }
    return FolderPartOf(path);
  }

  // The part of the including file must be Known, because parts.at throws otherwise; Check sees to
  // that first. The target need not be known, but it is read as a path from the source folder, not
  // from the folder of the including file.
  bool MayInclude(const std::string& file, const std::string& target) const {
    const std::string from = PartOf(file), to = PartOf(target);
    if (from == to) return true;
    const std::set<std::string>& allowed = parts.at(from);
    // Not the deeper parts, which are named where they may be included.
    const bool inEngine = to.starts_with("engine") && std::count(to.begin(), to.end(), '/') <= 1;
    if (allowed.count(to) || (inEngine && allowed.count("engine/*"))) return true;
    for (const Exception& exception : exceptions) {
      for (const std::string& path : exception.files) {
        // A path with a slash at its end covers all files below that folder; any other must equal
        // the whole file name. The exception widens what these files may include and leaves the
        // rest of their part as it was.
        const bool matches = path.ends_with('/') ? file.starts_with(path) : file == path;
        if (matches && exception.parts.count(to)) return true;
      }
    }
    return false;
  }

  bool MayUse(const std::string& file, const std::string& library) const {
    // The count comes first because at would throw for a part that names no library.
    return libraries.count(PartOf(file)) && libraries.at(PartOf(file)).count(library);
  }

  // "file:line: what is wrong", for every include under `source` that the tables do not allow.
  std::vector<std::string> Check(const fs::path& source) const {
    std::vector<std::string> errors;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      if (!entry.is_regular_file()) continue;
      // The generic form has forward slashes on every platform, as the tables do, so the parts can
      // be compared as text.
      const std::string file = fs::relative(entry.path(), source).generic_string();
      // Such a file gets one error and its includes are not read, as there is no row to judge them
      // by.
      if (!Known(PartOf(file))) {
        errors.push_back(file + ": the part " + PartOf(file) + " has no row in the layers");
        continue;
      }
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const auto included = Included(line);
        if (!included) continue;
        const auto& [bracket, target] = *included;
        const std::string where = file + ":" + std::to_string(number) + ": ";
        if (bracket == '"' && !MayInclude(file, target)) {
          errors.push_back(where + PartOf(file) + " may not include " + target);
        }
        // Quoted includes are judged by part and bracketed ones by library. A header such as
        // <vector> yields an empty name and passes.
        const std::string library = bracket == '<' ? LibraryOf(target) : "";
        if (!library.empty() && !MayUse(file, library)) {
          errors.push_back(where + PartOf(file) + " may not use " + library + " (" + target + ")");
        }
      }
    }
    return errors;
  }
};

TEST(LayersTest, EveryIncludeUnderSrcFollowsTheLayers) {
  // Both paths are relative, so the test has to run from the folder that holds docs/ and src/.
  const Layers layers("docs/architecture.md");
  // A page that cannot be opened gives empty tables. Stopping here reports that once instead of an
  // error for every file.
  ASSERT_TRUE(layers.Known("engine/core") && layers.Known("app")) << "no table of layers found";
  EXPECT_THAT(layers.Check("src"), testing::IsEmpty());
}

// The tables' rules, on a tree that breaks each of them once.
TEST(LayersTest, ReportsWhatTheTablesDoNotAllow) {
  const fs::path root = fs::temp_directory_path() / "layers_test";
  // Files left by a run that was broken off would add errors of their own.
  fs::remove_all(root);
  const auto write = [&](const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before Check
    // reads it.
    std::ofstream(root / path) << text;
  };
  write("page.md",
        "## Layers\n| Part | May include | And the libraries |\n|---|---|---|\n"
        "| `engine/core` | | `fmt` |\n| `engine/render` | `engine/core` | |\n"
        "| `engine/core/sdl` | `engine/render` | `SDL2` |\n"
        "| `data` | `engine/*` | |\n| `shell` | `data` | |\n"
        "| Files | May also include | Why |\n|---|---|---|\n| `data/up/` | `shell` | a reason |\n"
        "## Next\n| `menus` | | |\n");
  write("src/engine/core/a.h", "#include <fmt/core.h>\n#include <vector>\n");
  write("src/engine/render/b.cpp", "#include \"engine/core/a.h\"\n  # include <SDL.h>\n");
  write("src/data/c.cpp", "#include \"engine/render/b.h\"\n#include \"shell/d.h\"\n");
  // The same include is an error in data/c.cpp and allowed here, by the exception for data/up/.
  write("src/data/up/e.cpp", "#include \"shell/d.h\"\n");
  // A deeper part is neither its folder's part nor one of engine/*.
  write("src/engine/core/sdl/g.cpp",
        "#include \"engine/render/b.h\"\n#include <SDL.h>\n#include \"engine/core/a.h\"\n");
  write("src/data/h.cpp", "#include \"engine/core/sdl/g.h\"\n");
  // Leave to include does not pass on: shell may include data, and data the engine, yet shell may
  // not include engine/core.
  write("src/shell/d.h", "#include \"data/c.h\"\n#include \"engine/core/a.h\"\n");
  write("src/menus/f.h", "\n");

  const Layers layers(root / "page.md");
  EXPECT_THAT(
      layers.Check(root / "src"),
      testing::UnorderedElementsAre("engine/render/b.cpp:2: engine/render may not use SDL2 (SDL.h)",
                                    "data/c.cpp:2: data may not include shell/d.h",
                                    "shell/d.h:2: shell may not include engine/core/a.h",
                                    "engine/core/sdl/g.cpp:3: engine/core/sdl may not include "
                                    "engine/core/a.h",
                                    "data/h.cpp:1: data may not include engine/core/sdl/g.h",
                                    "menus/f.h: the part menus has no row in the layers"));
  fs::remove_all(root);
}

}  // namespace
