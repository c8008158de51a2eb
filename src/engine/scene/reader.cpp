/*
 * Turns parsed scene data into typed values and references to objects. Each Read either stores a
 * full value or reports the error through Fail and leaves the old one, so one bad entry doesn't
 * stop the rest. ReadFields matches map keys to a type's described fields and hands each value
 * back to the reader. References go through Resolve, which has FindObject walk the path from the
 * owner and then picks the object or one of its components.
 */
#include "engine/scene/reader.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using Objects = std::vector<Object*>;

std::string Found(const Data& data) {
  if (data.IsScalar()) return "'" + data.text + "'";
  return data.IsNull() ? "空值" : data.IsList() ? "列表" : "映射";
}

// The shallowest objects of that name among `level` and their descendants.
Objects Shallowest(std::vector<Ref<Object>> level, std::string_view name, const Object* skipped) {
  Objects found;
  // Works level by level and finishes a level before it stops, so all matches at the same depth
  // are returned and the caller can tell that a name is ambiguous.
  while (found.empty() && !level.empty()) {
    std::vector<Ref<Object>> next;
    for (const Ref<Object>& object : level) {
      // Leaves out the skipped object and everything below it, since its children never reach the
      // next level.
      if (object == skipped) continue;
      if (object->Name() == name) found.push_back(object.get());
      for (int i = 0; i < object->ChildCount(); ++i) next.push_back(object->Child(i));
    }
    level = std::move(next);
  }
  return found;
}

// Searches below the starting object first, then widens the scope one parent at a time. At each
// step the scope's descendants come before the scope itself, and the part already searched is
// skipped. For "Lamp" asked from Room/Shelf, a lamp on the shelf wins over one elsewhere in the
// room.
Objects Nearest(Object& from, std::string_view name) {
  Object* searched = nullptr;
  for (Object* scope = &from; scope; searched = scope, scope = scope->Parent().get()) {
    if (Objects found = Shallowest(scope->Children(), name, searched); !found.empty()) return found;
    if (scope->Name() == name) return {scope};
  }
  // Nothing matched up to the top object, so its siblings, the other top objects of the scene, are
  // searched with their descendants.
  return Shallowest(searched->Siblings(), name, searched);
}

}  // namespace

void Reader::Job::RunChecks() {
  // A check may add further checks, so the size is read again each round. Each check is moved out
  // before it runs, since growth of the vector would otherwise move it during its own call.
  for (size_t i = 0; i < checks.size(); ++i) Guarded(std::function<void()>(std::move(checks[i])));
  checks.clear();
}

void Reader::Fail(const Data& data, std::string_view what) {
  ++job_->errors;
  ReportContentError(
      data.where, owner_ ? fmt::format("{}（在 {} 上）", what, owner_->Path()) : std::string(what));
}

bool Reader::Expect(const Data& data, Data::Kind kind) {
  static constexpr const char* kKinds[] = {"空值", "单个值", "列表", "映射"};
  if (data.kind == kind) return true;
  Fail(data, fmt::format("应为{}，却是{}", kKinds[static_cast<int>(kind)], Found(data)));
  return false;
}

void Reader::Read(const Data& data, bool& value) {
  if (data.text != "true" && data.text != "false") {
    return Fail(data, "应为 true 或 false，却是" + Found(data));
  }
  value = data.text == "true";
}

void Reader::Read(const Data& data, int& value) {
  const std::optional<int> number = ParseInt(data.text);
  if (!number) return Fail(data, "应为整数，却是" + Found(data));
  value = *number;
}

void Reader::Read(const Data& data, float& value) {
  const std::optional<float> number = ParseFloat(data.text);
  if (!number) return Fail(data, "应为数字，却是" + Found(data));
  value = *number;
}

void Reader::Read(const Data& data, double& value) {
  const std::optional<double> number = ParseDouble(data.text);
  if (!number) return Fail(data, "expected a number, found " + Found(data));
  value = *number;
}

void Reader::Read(const Data& data, std::string& value) {
  if (Expect(data, Data::Kind::Scalar)) value = data.text;
}

bool Reader::ReadNumbers(const Data& data, float* numbers, size_t least, size_t most,
                         const char* shape) {
  // A single number stands for both x and y, so 2 reads as [2, 2]. Shapes that need three or more
  // numbers don't allow this.
  if (const std::optional<float> both = ParseFloat(data.text); both && least == 2) {
    numbers[0] = numbers[1] = *both;
    return true;
  }
  // The size is checked before the loop, which keeps the writes inside the caller's array. On
  // failure the array may be partly filled, so callers use it only when the result is true.
  bool fits = data.IsList() && data.items.size() >= least && data.items.size() <= most;
  for (size_t i = 0; fits && i < data.items.size(); ++i) {
    const std::optional<float> number = ParseFloat(data.items[i].text);
    fits = number.has_value();
    numbers[i] = number.value_or(0);
  }
  if (!fits) Fail(data, fmt::format("应为{}，却是{}", shape, Found(data)));
  return fits;
}

void Reader::Read(const Data& data, Vec2& value) {
  float n[2];
  if (ReadNumbers(data, n, 2, 2, "[x, y]")) value = {n[0], n[1]};
}

void Reader::Read(const Data& data, Vec3& value) {
  // The present z goes in first, so [x, y] or a single number changes only x and y.
  float n[3] = {0, 0, value.z};
  if (ReadNumbers(data, n, 2, 3, "[x, y] 或 [x, y, z]")) value = {n[0], n[1], n[2]};
}

void Reader::Read(const Data& data, Rect& value) {
  float n[4];
  if (ReadNumbers(data, n, 4, 4, "[left, bottom, right, top]")) {
    value = {{n[0], n[1]}, {n[2], n[3]}};
  }
}

void Reader::Read(const Data& data, Color& value) {
  const std::string& text = data.text;
  if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
    // Opaque alpha is appended and the text cut to eight digits. "#ff8000" becomes "ff8000ff",
    // which gives red 1, green 128/255, blue 0 and alpha 1; a nine-character colour keeps its own
    // alpha.
    const std::string digits = (text + "ff").substr(1, 8);
    uint32_t bits = 0;
    // Parsing must reach the end of the digits. With a stray letter such as "#12x456" it stops
    // early, and the text falls through to ReadNumbers, which reports it.
    if (std::from_chars(digits.data(), digits.data() + 8, bits, 16).ptr == digits.data() + 8) {
      const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 255) / 255;
      };
      value = {channel(24), channel(16), channel(8), channel(0)};
      return;
    }
  }
  float n[4] = {1, 1, 1, 1};
  if (ReadNumbers(data, n, 3, 4, "\"#rrggbb\" 或 [r, g, b, a]")) value = {n[0], n[1], n[2], n[3]};
}

std::optional<int> Reader::ReadEnum(const Data& data, const EnumTable& table) {
  const std::optional<int> value = table.ValueOf(data.text);
  if (!value) Fail(data, fmt::format("{} 没有成员 {}", table.Name(), Found(data)));
  return value;
}

void Reader::ReadFields(const Data& data, const TypeInfo& type, void* instance) {
  if (data.IsNull() || !Expect(data, Data::Kind::Map)) return;
  for (const Data& entry : data.items) {
    bool known = false;
    type.ForEachField(instance, [&](const FieldInfo& field, void* value) {
      // All fields are visited, so `known` makes the first one of that name win.
      if (known || field.name != entry.key) return;
      known = true;
      // A key without a value counts as known and leaves the field at its present value.
      if (!entry.IsNull()) field.ops->read(*this, entry, value);
    });
    if (!known) Fail(entry, fmt::format("{} 没有字段“{}”", type.name, entry.key));
  }
}

Object* Reader::FindObject(const Data& data, std::string_view path) {
  if (path.starts_with('/')) {
    Object* stored = Scenes::Template(path.substr(1)).get();
    if (!stored) Fail(data, fmt::format("没有模板“{}”", path.substr(1)));
    return stored;
  }
  // The path is walked step by step from the owner. In "parent/Lamp" the first step goes up and
  // the second looks only below that object. Without an owner no step finds anything, so the path
  // is reported as missing.
  Object* object = owner_;
  bool first = true;
  for (const std::string& step : Split(path, '/')) {
    Objects found;
    if (object && step == "self") {
      found = {object};
    } else if (object && step == "parent") {
      if (object->Parent()) found = {object->Parent().get()};
    } else if (object) {
      // Only the first step may search outwards through the parents; later steps stay below what
      // was found.
      found = first ? Nearest(*object, step) : Shallowest(object->Children(), step, nullptr);
    }
    // A step must give exactly one object. Two at the same depth are reported with both paths
    // instead of picking one.
    if (found.size() != 1) {
      Fail(data, found.empty() ? fmt::format("没有对象“{}”", path)
                               : fmt::format("“{}”可能是 {} 或 {}", path, found[0]->Path(),
                                             found[1]->Path()));
      return nullptr;
    }
    object = found[0];
    first = false;
  }
  return object;
}

Ref<Tracked> Reader::Resolve(const Data& data, bool (*fits)(Tracked&),
                             const std::type_info& wanted) {
  if (!Expect(data, Data::Kind::Scalar)) return nullptr;
  const size_t dot = data.text.find('.');
  Object* object = FindObject(data, data.text.substr(0, dot));
  if (!object) return nullptr;
  const std::string key = dot == std::string::npos ? "" : data.text.substr(dot + 1);
  // Without a class name the object itself is tried before its components, so "Lamp" gives the
  // object where one is wanted and otherwise its first fitting component. "Lamp.Light" looks only
  // at components that answer to "Light".
  if (key.empty() && fits(*object)) return object;
  for (const auto& component : object->Components()) {
    if ((key.empty() || component->AnswersTo(key)) && fits(*component)) return component.get();
  }
  Fail(data, fmt::format("“{0}”不是 {1}，也没有 {1}", data.text, ClassName(wanted)));
  return nullptr;
}

}  // namespace engine
