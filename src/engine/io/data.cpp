/*
 * Reads one YAML document into a tree of Data. The parser calls TreeBuilder for each piece; lists
 * and maps wait on a stack until they end, and Add puts each finished node into the one around it.
 * Trouble found by the parser or by TreeBuilder travels as an exception to Data::Parse, which
 * reports it with file and line and returns nothing. Each node carries its Location, so later
 * complaints about content can point at the file too.
 */
#include "engine/io/data.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Builds the tree straight from the parser's events, which is several times faster than going
// through the library's own nodes.
class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(std::shared_ptr<const std::string> file) : file_(std::move(file)) {}

  Data root;

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
    Add(Node(Data::Kind::Null, mark));
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    throw YAML::ParserException(mark, "不支持别名；请使用模板");
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                const std::string& value) override {
    // The parser counts lines from 0, a Location from 1.
    Add(Data::Scalar(value, {file_, mark.line + 1}));
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    open_.push_back({Node(Data::Kind::List, mark), {}});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    open_.push_back({Node(Data::Kind::Map, mark), {}});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  // A list or map that has not ended yet. `key` is filled while a map has read a key but not its
  // value; in a list it stays empty.
  struct Open {
    Data data;
    std::optional<Data> key;
  };

  Data Node(Data::Kind kind, const YAML::Mark& mark) const {
    Data data;
    data.kind = kind;
    data.where = {file_, mark.line + 1};
    return data;
  }

  // Takes the node off the stack first, so that Add sees the one around it as the parent. The
  // outermost node finds the stack empty and becomes the root.
  void Close() {
    Data data = std::move(open_.back().data);
    open_.pop_back();
    Add(std::move(data));
  }

  // For "a: [1, 2]" the map is opened, "a" becomes its waiting key, and the list is opened and
  // receives 1 and 2. When the list ends, it goes into the map under "a".
  void Add(Data data) {
    if (open_.empty()) {
      root = std::move(data);
      return;
    }
    Open& parent = open_.back();
    // Nodes in a map arrive as key, value, key, value; without a waiting key this one must be a
    // key.
    if (parent.data.IsMap() && !parent.key) {
      YAML::Mark mark;
      // Back to counting from 0, as Parse adds the 1 again when it reports.
      mark.line = data.where.line - 1;
      if (!data.IsScalar()) throw YAML::ParserException(mark, "键必须是纯文本");
      if (parent.data.Find(data.text)) {
        throw YAML::ParserException(mark, "键“" + data.text + "”重复了");
      }
      parent.key = std::move(data);
      return;
    }
    if (parent.key) {
      data.key = std::move(parent.key->text);
      // An entry is placed at its key's line, even if its value starts further down.
      data.where = parent.key->where;
      // Without this the map would take its next key for a value.
      parent.key.reset();
    }
    parent.data.items.push_back(std::move(data));
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
};

}  // namespace

std::string Location::Text() const { return fmt::format("{}:{}", file ? *file : "?", line); }

void ReportContentError(const Location& where, std::string_view what) {
  Log::Error("{}: {}", where.Text(), what);
}

std::optional<Data> Data::Parse(const std::string& yaml, std::string_view file) {
  // One string shared by every Location of the file, which keeps it alive for as long as any of
  // them.
  const auto name = std::make_shared<const std::string>(file);
  TreeBuilder builder(name);
  // Gives an empty document a place to report; otherwise Add replaces the root. Only the first
  // document in the text is read.
  builder.root.where = {name, 1};
  try {
    std::istringstream stream(yaml);
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    ReportContentError({name, error.mark.line + 1}, error.msg);
    return std::nullopt;
  }
  return std::move(builder.root);
}

Data Data::Scalar(std::string text, Location where) {
  Data data;
  data.kind = Kind::Scalar;
  data.where = std::move(where);
  data.text = std::move(text);
  return data;
}

// Looks through the entries one by one, in file order. Null for a list or scalar too, so callers
// need not ask for the kind first. The pointer leads into `items` and holds until they change.
const Data* Data::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  for (const Data& entry : items) {
    if (entry.key == name) return &entry;
  }
  return nullptr;
}

Data* Data::Find(std::string_view name) {
  // Casting const away is allowed because this overload is called on a tree that is not const.
  return const_cast<Data*>(std::as_const(*this).Find(name));
}

}  // namespace engine
