/*
 * Turns scene data with loops, conditions and templates into plain object maps. `Expand` treats an
 * object in a fixed order: `each`, its conditions, its children, then `use`. `Repeat` fills copies
 * with their bindings and expands each again; `Instance` does the same with a template's body, and
 * `Override` lays the using object over the result. Names that are not bound survive each
 * substitution, and those left at the very end are reported.
 */
#include "engine/scene/expand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/strings.h"
#include "engine/io/content.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

using Bindings = std::map<std::string, Data, std::less<>>;

constexpr int kMostCopies = 10000;

// Removes the entry as well, so that keywords such as `if` and `use` do not end up among the
// object's own entries.
std::optional<Data> Take(Data& map, std::string_view key) {
  Data* entry = map.Find(key);
  if (!entry) return std::nullopt;
  Data taken = std::move(*entry);
  map.items.erase(map.items.begin() + (entry - map.items.data()));
  return taken;
}

// Gives `target` the value, under the key it had.
void Assign(Data& target, Data value) {
  value.key = std::move(target.key);
  target = std::move(value);
}

// A missing or null entry takes on `kind`; one with a value keeps its own. Adding may move the
// map's items, so pointers to them do not last.
Data& Entry(Data& map, std::string_view key, Data::Kind kind) {
  if (!map.Find(key)) map.items.push_back({.where = map.where, .key = std::string(key)});
  Data& entry = *map.Find(key);
  if (entry.IsNull()) entry.kind = kind;
  return entry;
}

const Data* Bound(const Bindings& bindings, std::string_view text) {
  if (!text.starts_with('$')) return nullptr;
  // All of the text after `$` must be the name: "$size" can match, "$size px" cannot.
  const auto found = bindings.find(text.substr(1));
  return found == bindings.end() ? nullptr : &found->second;
}

// Replaces each "${name}". A null parameter makes the whole text null.
void Interpolate(Data& scalar, const Bindings& bindings) {
  std::string& text = scalar.text;
  for (size_t at = 0; (at = text.find("${", at)) != text.npos;) {
    const size_t end = text.find('}', at);
    if (end == text.npos) return;
    const auto bound = bindings.find(std::string_view(text).substr(at + 2, end - at - 2));
    if (bound != bindings.end() && bound->second.IsNull()) return Assign(scalar, bound->second);
    if (bound == bindings.end() || !bound->second.IsScalar()) {
      // Left as it stands, and the search goes on behind it.
      at = end;
      continue;
    }
    text.replace(at, end - at + 1, bound->second.text);
    // Steps over the inserted text, so that a "${" within a value is not replaced in turn.
    at += bound->second.text.size();
  }
}

void Substitute(Data& data, const Bindings& bindings);

void SubstituteInList(Data& list, const Bindings& bindings) {
  std::vector<Data> items;
  for (Data& item : list.items) {
    const std::string_view text = item.text;
    // An item "$doors..." gives way to the items of the bound value, or to nothing if that is
    // null. If `doors` is not bound, the item stays for a later pass.
    const Data* spliced =
        text.ends_with("...") ? Bound(bindings, text.substr(0, text.size() - 3)) : nullptr;
    if (!spliced) {
      Substitute(item, bindings);
      items.push_back(std::move(item));
    } else if (!spliced->IsNull()) {
      Reader::ForEachItem(*spliced, [&](const Data& one) { items.push_back(one); });
    }
  }
  list.items = std::move(items);
}

void SubstituteInMap(Data& map, const Bindings& bindings) {
  Data* each = map.Find("each");
  if (!each) {
    for (Data& entry : map.items) Substitute(entry, bindings);
    return;
  }
  // The names that this `each` is going to bind hide those from further out.
  Substitute(*each, bindings);
  Bindings outer = bindings;
  outer.erase("item");
  outer.erase("index");
  // Read after `each` itself was filled in, so that the keys of items that came from an outer
  // binding are hidden too.
  for (const Data& item : each->items) {
    if (!item.IsMap()) continue;
    for (const Data& entry : item.items) outer.erase(entry.key);
  }
  for (Data& entry : map.items) {
    if (&entry != each) Substitute(entry, outer);
  }
}

// Names that are not bound stay, for an inner `each` to fill.
void Substitute(Data& data, const Bindings& bindings) {
  if (data.IsList()) return SubstituteInList(data, bindings);
  if (data.IsMap()) return SubstituteInMap(data, bindings);
  // A text that is nothing but "$name" takes the whole value, which may be a list or a map; a
  // "${name}" inside a text takes only scalars.
  if (const Data* value = Bound(bindings, data.text)) return Assign(data, *value);
  Interpolate(data, bindings);
}

// Only empty text and "false" are false among scalars, so "0" is true. Anything else is true if it
// has items.
bool IsTrue(const Data& data) {
  return data.IsScalar() ? !data.text.empty() && data.text != "false" : !data.items.empty();
}

void ReportUnbound(Data& data) {
  const std::string& text = data.text;
  // A `$` counts only before a letter, so "$5" passes as plain text.
  if ((text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) ||
      text.find("${") != text.npos) {
    ReportContentError(data.where, fmt::format("“{}”没有指明参数", text));
    Assign(data, {.where = data.where});
  }
  for (Data& item : data.items) ReportUnbound(item);
}

// Takes the conditions out of the map and tells whether it stays.
bool PassesConditions(Data& map) {
  // Whatever is not bound is reported and becomes null, which is false: such an `if` drops the
  // map, and such an `unless` keeps it.
  std::optional<Data> wanted = Take(map, "if"), unwanted = Take(map, "unless");
  if (wanted) ReportUnbound(*wanted);
  if (unwanted) ReportUnbound(*unwanted);
  return (!wanted || IsTrue(*wanted)) && !(unwanted && IsTrue(*unwanted));
}

Data* FindChild(Data& object, std::string_view path) {
  Data* children = object.Find("children");
  if (!children) return nullptr;
  const size_t slash = path.find('/');
  for (Data& child : children->items) {
    const Data* name = child.Find("name");
    if (!name || name->text != path.substr(0, slash)) continue;
    // Only the first child of a name is followed: if "a/b" finds no `b` in the first `a`, a second
    // `a` is not tried.
    return slash == path.npos ? &child : FindChild(child, path.substr(slash + 1));
  }
  return nullptr;
}

void Override(Data& object, Data overrides);

void OverrideChildren(Data& object, std::vector<Data> children) {
  // Held back until the loop ends, so that entries match only the template's children: two new
  // ones of the same name are both added.
  std::vector<Data> added;
  for (Data& child : children) {
    const Data* name = child.Find("name");
    if (Data* existing = name ? FindChild(object, name->text) : nullptr) {
      // Here the name was only a path. Left in, it would rename the child to something like
      // "Panel/Title".
      Take(child, "name");
      Override(*existing, std::move(child));
    } else if (name && name->text.find('/') != std::string::npos) {
      ReportContentError(name->where, fmt::format("模板中没有“{}”", name->text));
    } else {
      added.push_back(std::move(child));
    }
  }
  for (Data& child : added) {
    Entry(object, "children", Data::Kind::List).items.push_back(std::move(child));
  }
}

// Maps merge field by field, and other values are replaced whole. Over {size: 2, angle: 5},
// {angle: 9} gives {size: 2, angle: 9}. A null leaves the template's value alone.
void Override(Data& object, Data overrides) {
  for (Data& entry : overrides.items) {
    Data* old = object.Find(entry.key);
    if (entry.key == "children") {
      OverrideChildren(object, std::move(entry.items));
    } else if (!old) {
      object.items.push_back(std::move(entry));
    } else if (old->IsMap() && entry.IsMap()) {
      for (Data& field : entry.items) {
        Data& value = Entry(*old, field.key, Data::Kind::Null);
        if (!field.IsNull()) value = std::move(field);
      }
    } else if (!entry.IsNull()) {
      *old = std::move(entry);
    }
  }
}

void Move(Data& object, Vec2 offset) {
  if (offset == Vec2()) return;
  Data& at = Entry(object, "at", Data::Kind::List);
  // An object with no position starts from 0, 0. A third coordinate, or text that is not a number,
  // is left alone below.
  if (at.items.empty()) at.items.assign(2, Data::Scalar("0", at.where));
  for (size_t i = 0; i < 2 && i < at.items.size(); ++i) {
    if (const std::optional<float> start = ParseFloat(at.items[i].text)) {
      at.items[i].text = fmt::format("{}", *start + (i == 0 ? offset.x : offset.y));
    }
  }
}

class Expander {
 public:
  void Expand(Data object, std::vector<Data>& out) {
    if (object.IsNull()) return;
    if (object.IsList()) {
      for (Data& item : object.items) Expand(std::move(item), out);
      return;
    }
    if (!reader_.Expect(object, Data::Kind::Map)) return;
    // Comes before the conditions, so that an `if` may use `item` or `index`: each copy passes
    // through `Expand` again and is tested there.
    if (const std::optional<Data> each = Take(object, "each")) return Repeat(object, *each, out);
    if (!PassesConditions(object)) return;

    std::vector<Data> entries;
    for (Data& entry : object.items) {
      // `children` may be a single map, whose conditions the nested `Expand` tests. In `with`, the
      // keys are parameters.
      if (entry.key == "with" || entry.key == "children" || PassesConditions(entry)) {
        entries.push_back(std::move(entry));
      }
    }
    object.items = std::move(entries);
    // Done before `use`, so that `Override` meets only plain children.
    if (std::optional<Data> children = Take(object, "children")) {
      std::vector<Data> expanded;
      Expand(std::move(*children), expanded);
      Entry(object, "children", Data::Kind::List).items = std::move(expanded);
    }

    const std::optional<Data> use = Take(object, "use");
    if (!use) return out.push_back(std::move(object));
    if (std::optional<Data> base = Instance(*use, Take(object, "with").value_or(Data()))) {
      // Errors about the finished object then point to where the template is used.
      base->where = object.where;
      Override(*base, std::move(object));
      out.push_back(std::move(*base));
    }
  }

 private:
  void Repeat(Data& object, const Data& each, std::vector<Data>& out) {
    Vec2 step;
    int columns = 0, count = static_cast<int>(each.items.size());
    if (const std::optional<Data> given = Take(object, "step")) reader_.Read(*given, step);
    if (const std::optional<Data> given = Take(object, "columns")) reader_.Read(*given, columns);
    // A list makes one copy per item, a number that many copies, and null none.
    if (!each.IsList() && !each.IsNull()) reader_.Read(each, count);
    if (count > kMostCopies) return reader_.Fail(each, "副本过多");

    // A key that only some of the items have is null for the others.
    Bindings absent;
    for (const Data& item : each.items) {
      if (!item.IsMap()) continue;
      for (const Data& entry : item.items) absent[entry.key].where = entry.where;
    }
    for (int i = 0; i < count; ++i) {
      Bindings bindings = absent;
      bindings["index"] = Data::Scalar(std::to_string(i), each.where);
      // With a number, `item` equals `index`. This is a copy, because an item's own key "item"
      // overwrites the binding in the loop below.
      const Data item = bindings["item"] = each.IsList() ? each.items[i] : bindings["index"];
      if (item.IsMap()) {
        for (const Data& entry : item.items) bindings[entry.key] = entry;
      }
      Data copy = object;
      Substitute(copy, bindings);
      const size_t first = out.size();
      Expand(std::move(copy), out);
      // With 3 columns, copy 4 lands in column 1, row 1. Without columns both equal `i`, so a step
      // of (10, 0) puts copy 4 at 40, 0.
      const int column = columns > 0 ? i % columns : i, row = columns > 0 ? i / columns : i;
      const Vec2 cell(static_cast<float>(column), static_cast<float>(row));
      // A copy may expand to no objects or to several, so all those added since `first` move
      // together.
      for (size_t made = first; made < out.size(); ++made) Move(out[made], step * cell);
    }
  }

  std::optional<Data> Instance(const Data& use, const Data& with) {
    const std::string file = use.text + ".yaml";
    // `using_` holds the templates now being expanded, so one that leads back to itself stops
    // here, while using it twice side by side is fine.
    if (std::find(using_.begin(), using_.end(), use.text) != using_.end()) {
      reader_.Fail(use, fmt::format("模板互相引用：{}, {}", Join(using_, ", "), use.text));
      return std::nullopt;
    }
    const Data* source = Content::ReadData(file);
    if (!Content::Exists(file)) reader_.Fail(use, fmt::format("没有模板“{}”", use.text));
    if (!source || !reader_.Expect(*source, Data::Kind::Map)) return std::nullopt;

    Data body = *source;
    const std::optional<Bindings> bindings = Bind(Take(body, "params").value_or(Data()), use, with);
    if (!bindings) return std::nullopt;
    // Filled in before `Expand`, so that the template's own conditions and loops see the
    // parameters.
    Substitute(body, *bindings);
    Data& name = Entry(body, "name", Data::Kind::Scalar);
    // A template "ui/Button" with no name of its own makes an object called "Button".
    if (name.text.empty()) name.text = Split(use.text, '/').back();

    std::vector<Data> expanded;
    using_.push_back(use.text);
    Expand(std::move(body), expanded);
    using_.pop_back();
    if (expanded.size() > 1) reader_.Fail(*source, "模板是一个对象；请重复它的子对象");
    if (expanded.empty()) return std::nullopt;
    return std::move(expanded.front());
  }

  std::optional<Bindings> Bind(const Data& params, const Data& use, const Data& with) {
    if (!with.IsNull() && !reader_.Expect(with, Data::Kind::Map)) return std::nullopt;
    Bindings bindings;
    for (const Data& given : with.items) {
      if (!params.Find(given.key)) {
        reader_.Fail(given, fmt::format("{} 没有参数“{}”", use.text, given.key));
      } else if (!given.IsNull()) {
        // A null argument counts as not given, so the default applies.
        bindings[given.key] = given;
      }
    }
    // Taken in declared order: a default may use any given argument, but only those defaults
    // declared above it.
    for (Data param : params.items) {
      if (bindings.contains(param.key)) continue;
      if (param.text == "required") {
        reader_.Fail(use, fmt::format("{} 需要参数“{}”", use.text, param.key));
        return std::nullopt;
      }
      Substitute(param, bindings);  // A default may be made of other parameters.
      bindings[param.key] = param;
    }
    return bindings;
  }

  Reader::Job job_;
  // Declared after `job_`, which it is built from.
  Reader reader_{job_};
  std::vector<std::string> using_;
};

}  // namespace

std::vector<Data> ExpandObjects(const Data& objects) {
  std::vector<Data> expanded;
  Expander().Expand(objects, expanded);
  // Waits until all loops and templates are done, since before that an outer one could still fill
  // a name.
  for (Data& object : expanded) ReportUnbound(object);
  return expanded;
}

}  // namespace engine
