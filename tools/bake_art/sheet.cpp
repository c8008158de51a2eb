/*
 * Parses SVG sheets with libxml and turns them into Drawings whose svg text stands alone. The
 * constructor parses a file and Index walks it, gathering the ids, pictures, wash and style rules
 * that Cut reads later. Cut sends the root and the pictures with something of their own to draw
 * through CutOut, which reads their data- attributes and has a fresh Writer write each document.
 * The Writer starts from one element and follows its references and classes into the sheet and the
 * kit. Nodes are raw pointers into the parsed documents, so a sheet and its kit must outlive the
 * cutting.
 */
#include "sheet.h"

#include <cairo.h>
#include <glib.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// Raise this when the same drawing should bake differently, so that cached pictures are left
// behind.
constexpr int kBakerVersion = 2;

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::string Where(const xmlNode* node) {
  return Text(node->doc->URL) + ":" + std::to_string(xmlGetLineNo(node));
}

[[noreturn]] void Fail(const xmlNode* node, const std::string& what) {
  throw std::runtime_error(Where(node) + ": " + what);
}

std::string ValueOf(const xmlAttr* attribute) {
  return attribute->children ? Text(attribute->children->content) : "";
}

// Absent gives nullopt and an empty value gives an empty string, a difference that Numbers relies
// on. libxml keeps a declared prefix apart from the name, so xlink:href is found as href.
std::optional<std::string> Attribute(const xmlNode* node, std::string_view name) {
  for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
    if (Text(attribute->name) == name) return ValueOf(attribute);
  }
  return std::nullopt;
}

std::vector<const xmlNode*> Elements(const xmlNode* parent) {
  std::vector<const xmlNode*> elements;
  for (const xmlNode* child = parent->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) elements.push_back(child);
  }
  return elements;
}

// From the root down to the node itself.
std::vector<const xmlNode*> PathTo(const xmlNode* node) {
  std::vector<const xmlNode*> path;
  // The document node above the root is not an element, which ends the climb.
  for (; node && node->type == XML_ELEMENT_NODE; node = node->parent) path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

// An element that is not listed, such as defs, hides its contents from the search for pictures;
// the Writer brings them in when something refers to them.
bool IsDrawn(const xmlNode* node) {
  static const std::set<std::string> kDrawn = {"g",      "use",     "path",     "rect",
                                               "circle", "ellipse", "polyline", "polygon",
                                               "line",   "text",    "svg"};
  return kDrawn.contains(Text(node->name));
}

// Commas count as blanks, and reading stops at the first thing that is no number: "10,20 px" gives
// 10 and 20.
std::vector<double> ParseNumbers(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

// Empty when the attribute is absent.
std::vector<double> Numbers(const xmlNode* node, const std::string& name,
                            const std::set<size_t>& counts) {
  const auto text = Attribute(node, name);
  if (!text) return {};
  auto numbers = ParseNumbers(*text);
  // An attribute that is present but empty holds zero numbers and fails here too. The message
  // names the largest count, so {1, 4} asks for 4.
  if (!counts.contains(numbers.size())) {
    Fail(node, name + " needs " + std::to_string(*counts.rbegin()) + " number(s)");
  }
  return numbers;
}

// Goes from the root down and lets later steps overwrite earlier ones, so the nearest value wins.
// The given value stays when no step has the attribute.
double Inherited(const xmlNode* node, const std::string& name, double value) {
  for (const xmlNode* step : PathTo(node)) {
    if (const auto numbers = Numbers(step, name, {1}); !numbers.empty()) value = numbers[0];
  }
  return value;
}

// The name is matched by its ending, because the text before the bracket may start with the blank
// or comma after the previous operation.
void Apply(const std::string& operation, std::vector<double> n, cairo_matrix_t& matrix) {
  const size_t given = n.size();
  // Missing arguments become zeros, so rotate(90) turns about 0, 0. The count is kept first
  // because scale(2) means 2, 2 and not 2, 0.
  n.resize(6);
  const double angle = n[0] * M_PI / 180;
  cairo_matrix_t step{1, 0, 0, 1, 0, 0};
  if (operation.ends_with("matrix")) step = {n[0], n[1], n[2], n[3], n[4], n[5]};
  if (operation.ends_with("translate")) step = {1, 0, 0, 1, n[0], n[1]};
  if (operation.ends_with("scale")) step = {n[0], 0, 0, given > 1 ? n[1] : n[0], 0, 0};
  if (operation.ends_with("skewX")) step.xy = std::tan(angle);
  if (operation.ends_with("skewY")) step.yx = std::tan(angle);
  if (operation.ends_with("rotate")) {
    // Cairo puts each of these before what the step already does, so a point is moved by the
    // negated centre, turned, then moved back: rotate(90 10 0) leaves 10, 0 in place.
    cairo_matrix_translate(&step, n[1], n[2]);
    cairo_matrix_rotate(&step, angle);
    cairo_matrix_translate(&step, -n[1], -n[2]);
  }
  // The new step acts on a point before those already gathered, as SVG nests them: under
  // translate(10) scale(2), x = 3 becomes 6 and then 16.
  cairo_matrix_multiply(&matrix, &step, &matrix);
}

// The point is in the node's own coordinates, so the node's transform counts along with those of
// its ancestors.
Point ToSheet(const xmlNode* node, Point point) {
  cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
  for (const xmlNode* step : PathTo(node)) {
    std::istringstream list(Attribute(step, "transform").value_or(""));
    std::string operation, arguments;
    while (std::getline(list, operation, '(') && std::getline(list, arguments, ')')) {
      Apply(operation, ParseNumbers(arguments), matrix);
    }
  }
  cairo_matrix_transform_point(&matrix, &point.x, &point.y);
  return point;
}

// The names that follow each `marker` in the text.
std::set<std::string> NamesAfter(std::string_view marker, const std::string& text) {
  std::set<std::string> names;
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    // Steps past the marker, so that the loop moves on even when no name follows.
    const size_t start = at += marker.size();
    while (at < text.size() && (g_ascii_isalnum(text[at]) || text[at] == '-' || text[at] == '_')) {
      ++at;
    }
    names.insert(text.substr(start, at - start));
  }
  return names;
}

void ParseStyle(std::string css, std::vector<StyleRule>& rules) {
  for (size_t at = 0; (at = css.find("/*", at)) != std::string::npos;) {
    const size_t end = css.find("*/", at);
    // The count covers both marks: a comment that opens at 1 and closes at 4 loses 4 + 2 - 1 = 5
    // characters. An unclosed one runs to the end of the text.
    css.erase(at, end == std::string::npos ? end : end + 2 - at);
  }
  std::istringstream stream(css);
  std::string head, body;
  while (std::getline(stream >> std::ws, head, '{') && std::getline(stream, body, '}')) {
    StyleRule& rule = rules.emplace_back(StyleRule{head + "{" + body + "}", {}});
    std::istringstream selectors(head);
    for (std::string selector; std::getline(selectors, selector, ',');) {
      // Only classes are noted: ".a .b" gives {a, b}, and "text" gives an empty set, which
      // WriteDefinitions takes as applying to any document.
      rule.selectors.push_back(NamesAfter(".", selector));
    }
  }
}

std::string Escaped(const std::string& text) {
  char* escaped = g_markup_escape_text(text.c_str(), -1);
  std::string result = escaped;
  g_free(escaped);
  return result;
}

}  // namespace

// Writes one element, inside its ancestors, as a document of its own.
class Sheet::Writer {
 public:
  // A plain writer leaves out the rim that marks what can be used.
  Writer(const Sheet& sheet, const Kit& kit, bool plain = false) : plain_(plain) {
    // The sheet goes last: Document takes it from the back, Definition looks there first, and its
    // style rules follow the kit's, so they win when equally specific.
    for (const Sheet& part : kit) sources_.push_back(&part);
    sources_.push_back(&sheet);
  }

  // Ancestors become bare groups around the element, so it keeps the transforms and styles it
  // inherits. Only the output text is reset here, while the noted ids and classes stay, so a
  // Writer serves one document.
  std::string Document(const xmlNode* element, const Box& view) {
    const Sheet& sheet = *sources_.back();
    const auto path = PathTo(element);
    std::ostringstream size;
    size << " viewBox=\"" << view.x << ' ' << view.y << ' ' << view.width << ' ' << view.height
         << "\" width=\"" << view.width << "\" height=\"" << view.height << '"';
    out_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" overflow=\"visible\"" + size.str() + ">";
    for (const xmlNode* step : path) {
      if (step == sheet.wash_) out_ += "<g stroke=\"none\">";
      if (step == element && step != sheet.root_) break;
      out_ += "<g";
      // An ancestor's id is left out so that written_ does not take this bare group for the
      // element that a reference wants.
      WriteAttributes(step, {"id", "viewBox", "width", "height"});
      out_ += ">";
    }
    if (element == sheet.root_) {
      WriteChildren(element, true);
      out_ += "</g>";
    } else {
      Write(element, true);
      // The path counts the element, which got no group here, so a path of three closes two. The
      // wash also has its stroke group to close, so it starts from 0 and closes three.
      for (size_t i = element == sheet.wash_ ? 0 : 1; i < path.size(); ++i) out_ += "</g>";
    }
    WriteDefinitions();
    return out_ + "</svg>";
  }

 private:
  void WriteAttributes(const xmlNode* node, const std::set<std::string>& leftOut) {
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
      const std::string name = Text(attribute->name);
      if (name.starts_with("data-") || leftOut.contains(name)) continue;
      const std::string value = name == "class" ? Classes(ValueOf(attribute)) : ValueOf(attribute);
      if (name == "class" && value.empty()) continue;
      out_ += " " + name + "=\"" + Escaped(value) + "\"";
      if (name == "id") written_.insert(value);
      // Only what is in the sheet or the kit can be carried along, so a link to another file is
      // refused.
      if (name == "href" && !value.starts_with('#')) Fail(node, "href must be #id");
      if (name == "href") wanted_.emplace_back(value.substr(1), node);
      for (const auto& id : NamesAfter("url(#", value)) wanted_.emplace_back(id, node);
      std::istringstream classes(name == "class" ? value : "");
      for (std::string word; classes >> word;) NoteClass(word, node);
    }
  }

  std::string Classes(const std::string& value) const {
    if (!plain_) return value;
    std::istringstream words(value);
    std::string kept;
    for (std::string word; words >> word;) {
      if (word != kUsable) kept += (kept.empty() ? "" : " ") + word;
    }
    return kept;
  }

  void NoteClass(const std::string& name, const xmlNode* user) {
    if (!classes_.insert(name).second) return;
    bool known = false;
    for (const Sheet* source : sources_) {
      for (const StyleRule& rule : source->rules_) {
        const auto names = [&](const auto& selector) { return selector.contains(name); };
        if (std::none_of(rule.selectors.begin(), rule.selectors.end(), names)) continue;
        known = true;
        // A rule may point to a gradient or filter, which must then be among the definitions. One
        // matching class is enough here, even if the whole selector turns out not to apply.
        for (const auto& id : NamesAfter("url(#", rule.text)) wanted_.emplace_back(id, user);
      }
    }
    if (!known) Fail(user, "no style rule for the class \"" + name + "\"");
  }

  void Write(const xmlNode* node, bool cutting) {
    out_ += "<" + Text(node->name);
    WriteAttributes(node, {});
    out_ += ">";
    WriteChildren(node, cutting);
    out_ += "</" + Text(node->name) + ">";
  }

  // While cutting, other pictures and definitions are left out; the latter return if used.
  void WriteChildren(const xmlNode* node, bool cutting) {
    const Sheet& sheet = *sources_.back();
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)) {
        out_ += Escaped(Text(child->content));
      }
      if (child->type != XML_ELEMENT_NODE) continue;
      // The contents of a text element are kept whole, since IsDrawn does not list a tspan. The
      // wash counts as a picture, so it stays out of the root's own drawing.
      const bool belongs =
          Text(node->name) == "text" || (IsDrawn(child) && !sheet.IsPicture(child));
      if (!cutting || belongs) Write(child, cutting && Text(node->name) != "text");
    }
  }

  void WriteDefinitions() {
    out_ += "<defs>";
    // Writing a definition can add to wanted_, so this runs until it is empty. Checking written_
    // avoids repeats and ends circles of references.
    while (!wanted_.empty()) {
      const auto [id, user] = wanted_.back();
      wanted_.pop_back();
      if (!written_.contains(id)) Write(Definition(id, user), false);
    }
    out_ += "</defs><style>";
    // A selector fits when the document has all its classes, wherever they stand: {a, b} needs
    // both. Styles come after the definitions because the classes used there count too.
    const auto applies = [&](const std::set<std::string>& selector) {
      return std::includes(classes_.begin(), classes_.end(), selector.begin(), selector.end());
    };
    for (const Sheet* source : sources_) {
      for (const StyleRule& rule : source->rules_) {
        if (std::any_of(rule.selectors.begin(), rule.selectors.end(), applies)) {
          out_ += Escaped(rule.text);
        }
      }
    }
    out_ += "</style>";
  }

  const xmlNode* Definition(const std::string& id, const xmlNode* user) const {
    for (auto source = sources_.rbegin(); source != sources_.rend(); ++source) {
      const auto found = (*source)->byId_.find(id);
      if (found != (*source)->byId_.end()) return found->second;
    }
    Fail(user, "nothing in this sheet or the kit has the id \"" + id + "\"");
  }

  std::vector<const Sheet*> sources_;  // The kit, then the sheet.
  bool plain_ = false;
  std::string out_;
  std::set<std::string> written_, classes_;
  std::vector<std::pair<std::string, const xmlNode*>> wanted_;
};

// Leaves out `where`, so moving a picture to another line keeps its fingerprint, and `sheet`,
// whose numbers are in the svg's viewBox. The words before the optional parts keep a box from
// reading like a pivot or a slice.
std::string Drawing::Fingerprint() const {
  std::ostringstream all;
  all << kBakerVersion << svg << washSvg;
  for (double number : {origin.x, origin.y, wobble, grain, scale}) all << ' ' << number;
  if (box) all << " box " << box->x << ' ' << box->y << ' ' << box->width << ' ' << box->height;
  if (pivot) all << " pivot " << pivot->x << ' ' << pivot->y;
  if (slice) {
    for (float side : *slice) all << " slice " << side;
  }
  char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, all.str().c_str(), -1);
  std::string result = digest;
  g_free(digest);
  return result;
}

Sheet::Sheet(const std::filesystem::path& file) {
  std::string firstError;
  // Keeps the first fatal error, as later ones often follow from it. The handler points at a local
  // variable, so it must be taken off again before the constructor ends.
  xmlSetStructuredErrorFunc(&firstError, [](void* context, auto* error) {
    auto& first = *static_cast<std::string*>(context);
    if (first.empty() && error->level == XML_ERR_FATAL) {
      first = std::to_string(error->line) + ": " + error->message;
      first.pop_back();  // Its line break.
    }
  });
  // CDATA is read as plain text, so Index finds a style sheet wrapped in it like any other. The
  // parser is kept off the network.
  document_.reset(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA),
                  xmlFreeDoc);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!document_) {
    throw std::runtime_error(file.string() + ":" +
                             (firstError.empty() ? " cannot be read" : firstError));
  }
  root_ = xmlDocGetRootElement(document_.get());
  for (const xmlNode* child : Elements(root_)) Index(child, true);
}

// A missing folder gives an empty kit, because the iterator reports through noKit instead of
// throwing. The set sorts the paths, so the order of the style rules does not depend on the file
// system.
Sheet::Kit Sheet::ReadKit(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code noKit;
  for (const auto& entry : std::filesystem::directory_iterator(folder, noKit)) {
    if (entry.path().extension() == ".svg") files.insert(entry.path());
  }
  Kit kit(files.begin(), files.end());
  std::map<std::string, const xmlNode*> all;
  for (const Sheet& sheet : kit) {
    for (const auto& [id, node] : sheet.byId_) {
      // Each kit sheet may have its own wash, so that id is exempt; the others must be unique
      // across the kit, or a reference would be ambiguous.
      if (node == sheet.wash_ || all.emplace(id, node).second) continue;
      Fail(node, "the id \"" + id + "\" is taken by " + Where(all[id]));
    }
  }
  return kit;
}

// Once an ancestor is not drawn, nothing below it is, so ids inside defs can be referred to but
// never become pictures.
void Sheet::Index(const xmlNode* node, bool drawn) {
  drawn = drawn && IsDrawn(node);
  if (Text(node->name) == "style" && node->children) {
    ParseStyle(Text(node->children->content), rules_);
  }
  if (const auto id = Attribute(node, "id")) {
    if (!byId_.emplace(*id, node).second) Fail(node, "the id \"" + *id + "\" is used twice");
    if (drawn && *id == "wash") {
      wash_ = node;
    } else if (drawn) {
      pictures_.push_back(node);
    }
  }
  for (const xmlNode* child : Elements(node)) Index(child, drawn);
}

bool Sheet::IsPicture(const xmlNode* node) const {
  return node == wash_ || std::find(pictures_.begin(), pictures_.end(), node) != pictures_.end();
}

// A group counts only through its contents, and nested pictures are skipped since they are baked
// apart. A group that merely gathers other pictures thus gives no drawing.
bool Sheet::HasOwnDrawing(const xmlNode* node) const {
  if (node != root_ && Text(node->name) != "g") return true;
  const auto children = Elements(node);
  return std::any_of(children.begin(), children.end(), [&](const xmlNode* child) {
    return IsDrawn(child) && !IsPicture(child) && HasOwnDrawing(child);
  });
}

std::optional<std::string> Sheet::Folder() const { return Attribute(root_, "data-folder"); }

std::vector<Drawing> Sheet::Cut(const Kit& kit) const {
  std::vector<Drawing> drawings;
  if (HasOwnDrawing(root_)) drawings.push_back(CutOut(root_, kit));
  for (const xmlNode* element : pictures_) {
    if (!HasOwnDrawing(element)) continue;
    drawings.push_back(CutOut(element, kit));
    // What can be used also comes without its rim, for once it has been.
    Drawing plain = CutOut(element, kit, true);
    // Equal text means that nothing in the picture or its definitions was marked usable, so a
    // second copy would be the same.
    if (plain.svg == drawings.back().svg) continue;
    plain.id += kPlainSuffix;
    drawings.push_back(std::move(plain));
  }
  return drawings;
}

Drawing Sheet::CutOut(const xmlNode* element, const Kit& kit, bool plain) const {
  const auto view = Numbers(root_, "viewBox", {4});
  if (view.empty()) Fail(root_, "the sheet needs a viewBox");
  Drawing drawing;
  drawing.where = Where(element);
  drawing.sheet = {view[0], view[1], view[2], view[3]};
  drawing.origin = {view[0] + view[2] / 2, view[1] + view[3] / 2};
  if (const auto n = Numbers(root_, "data-origin", {2}); !n.empty()) drawing.origin = {n[0], n[1]};
  if (element == root_) {
    drawing.box = drawing.sheet;
  } else {
    drawing.id = *Attribute(element, "id");
  }
  if (const auto n = Numbers(element, "data-pivot", {2}); !n.empty()) {
    drawing.pivot = ToSheet(element, {n[0], n[1]});
  }
  if (const auto n = Numbers(element, "data-box", {4}); !n.empty()) {
    // Both corners are transformed and then sorted, because a mirroring transform swaps them:
    // under scale(-1 1), the box 0 0 10 20 becomes -10 0 10 20.
    const Point a = ToSheet(element, {n[0], n[1]});
    const Point b = ToSheet(element, {n[0] + n[2], n[1] + n[3]});
    drawing.box = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x),
                   std::abs(a.y - b.y)};
  }
  if (const auto n = Numbers(element, "data-slice", {1, 4}); !n.empty()) {
    drawing.slice.emplace();
    // One number serves all four sides, since i % 1 is 0 throughout; four are taken in order.
    for (size_t i = 0; i < 4; ++i) (*drawing.slice)[i] = static_cast<float>(n[i % n.size()]);
  }
  drawing.wobble = Inherited(element, "data-wobble", 1);
  // Must follow the slice, which turns the default grain off. A data-grain on the element or an
  // ancestor still overrides it.
  drawing.grain = Inherited(element, "data-grain", drawing.slice ? 0 : 1);
  drawing.scale = Inherited(element, "data-scale", 1);
  if (drawing.scale <= 0) Fail(element, "data-scale must be above 0");
  drawing.svg = Writer(*this, kit, plain).Document(element, drawing.sheet);
  if (wash_ && Inherited(element, "data-wash", 1) != 0) {
    drawing.washSvg = Writer(*this, kit).Document(wash_, drawing.sheet);
  }
  return drawing;
}

}  // namespace bake
