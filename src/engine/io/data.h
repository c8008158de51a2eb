// A parsed YAML document in which every node remembers where it was written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Location {
  std::shared_ptr<const std::string> file;  // A content path.
  int line = 0;

  // "file:line"
  std::string Text() const;
};

// Logs "file:line: what" as an error.
void ReportContentError(const Location& where, std::string_view what);

struct Data {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  Location where;
  std::string key;          // Set on the entries of a map.
  std::string text;         // Of a scalar.
  std::vector<Data> items;  // Of a list or a map, in written order.

  // Reports broken YAML and repeated keys, and gives none for them.
  static std::optional<Data> Parse(const std::string& yaml, std::string_view file);
  static Data Scalar(std::string text, Location where);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // The map's entry, or null.
  const Data* Find(std::string_view name) const;
  Data* Find(std::string_view name);
};

}  // namespace engine
