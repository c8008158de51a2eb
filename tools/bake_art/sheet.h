// Reads SVG sheets and cuts them into drawings: one self-contained document for each picture,
// holding only the kit parts and style rules that it uses.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace bake {

// In sheet pixels, y down.
struct Point {
  double x = 0, y = 0;
};
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

struct Drawing {
  // Differs whenever the baked picture would.
  std::string Fingerprint() const;

  std::string id;     // Empty for the sheet's own picture.
  std::string where;  // "file:line", for errors.
  std::string svg;
  std::string washSvg;
  Box sheet;
  Point origin;
  std::optional<Box> box;
  std::optional<Point> pivot;
  std::optional<std::array<float, 4>> slice;
  double wobble = 1, grain = 1, scale = 1;
};

struct StyleRule {
  std::string text;
  std::vector<std::set<std::string>> selectors;  // The classes that each one needs.
};

// The class that marks what can be used, and what a picture holding it is also baked as without it.
inline constexpr const char* kUsable = "usable";
inline constexpr const char* kPlainSuffix = "Plain";

// Errors are thrown as std::runtime_error, starting with the file and line.
class Sheet {
 public:
  using Kit = std::vector<Sheet>;

  explicit Sheet(const std::filesystem::path& file);
  static Kit ReadKit(const std::filesystem::path& folder);

  // In painting order.
  std::vector<Drawing> Cut(const Kit& kit) const;
  // The folder that the sheet asks its pictures to be named in.
  std::optional<std::string> Folder() const;

 private:
  class Writer;

  void Index(const _xmlNode* node, bool drawn);
  Drawing CutOut(const _xmlNode* element, const Kit& kit, bool plain = false) const;
  bool HasOwnDrawing(const _xmlNode* node) const;
  bool IsPicture(const _xmlNode* node) const;

  std::shared_ptr<_xmlDoc> document_;
  const _xmlNode* root_ = nullptr;
  const _xmlNode* wash_ = nullptr;
  std::map<std::string, const _xmlNode*> byId_;
  std::vector<const _xmlNode*> pictures_;
  std::vector<StyleRule> rules_;
};

}  // namespace bake
