// Turns scene data into typed values, reporting whatever is wrong with its file and line.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/io/data.h"

namespace engine {

class Component;
class Object;
class Reader;
class TypeInfo;

template <class T>
const TypeInfo& TypeOf();

// A class with a notation of its own, such as a picture's name or a curve.
template <class T>
concept SelfReading = requires(T value, Reader& reader, const Data& data) {
  value.Read(reader, data);
};

// A plain struct whose fields are listed by a `Describe` function.
template <class T>
concept Record = !SelfReading<T> && requires {
  &T::Describe;
};

class Reader {
 public:
  // What the readers of one scene or template share.
  struct Job {
    std::vector<std::function<void()>> checks;
    std::vector<std::function<bool()>> waits;
    int errors = 0;

    void RunChecks();
  };

  // References are looked up from `owner` outwards; without one only templates can be named.
  explicit Reader(Job& job, Object* owner = nullptr) : job_(&job), owner_(owner) {}

  Object* Owner() const { return owner_; }
  void Fail(const Data& data, std::string_view what);
  // Runs once every field of the scene is filled, for rules that span components.
  void CheckLater(std::function<void()> check) { job_->checks.push_back(std::move(check)); }
  // Keeps a background load from finishing until `ready` has answered true.
  void Await(std::function<bool()> ready) { job_->waits.push_back(std::move(ready)); }

  // Each of these leaves `value` alone when the data does not fit.
  void Read(const Data& data, bool& value);
  void Read(const Data& data, int& value);
  void Read(const Data& data, float& value);
  void Read(const Data& data, double& value);
  void Read(const Data& data, std::string& value);
  void Read(const Data& data, Vec2& value);   // [x, y], or one number for both
  void Read(const Data& data, Vec3& value);   // [x, y, z]; [x, y] or one number keeps z
  void Read(const Data& data, Color& value);  // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
  void Read(const Data& data, Rect& value);   // [left, bottom, right, top]

  template <NamedEnum E>
  void Read(const Data& data, E& value) {
    if (const auto number = ReadEnum(data, EnumTableOf(value))) value = static_cast<E>(*number);
  }

  // `Lamp`, `Shelf/Lamp`, `Lamp.Class`, `self`, `parent`, or a template such as `/Templates/Hint`.
  template <class T>
  void Read(const Data& data, Ref<T>& value) {
    const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    if (Ref<Tracked> found = Resolve(data, fits, typeid(T))) value = found.As<T>();
  }

  // A lone scalar or map stands for a list of one.
  template <class T>
  void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    ForEachItem(data, [&](const Data& item) {
      T value{};
      if (!item.IsNull()) Read(item, value);
      values.push_back(std::move(value));
    });
  }

  template <class T>
  void Read(const Data& data, std::optional<T>& value) {
    Read(data, value.emplace());
  }

  template <class T>
  void Read(const Data& data, std::map<std::string, T>& values) {
    if (!Expect(data, Data::Kind::Map)) return;
    for (const Data& entry : data.items) Read(entry, values[entry.key]);
  }

  template <SelfReading T>
  void Read(const Data& data, T& value) {
    value.Read(*this, data);
  }

  template <Record T>
  void Read(const Data& data, T& value) {
    ReadFields(data, TypeOf<T>(), &value);
  }

  // Fills the described fields of `instance`, which must be exactly a `type`. Null entries are
  // skipped.
  void ReadFields(const Data& data, const TypeInfo& type, void* instance);
  // Fails and gives false unless the data is of that kind.
  bool Expect(const Data& data, Data::Kind kind);
  // The object that a reference's path names, or null after failing.
  Object* FindObject(const Data& data, std::string_view path);

  template <class F>
  static void ForEachItem(const Data& data, F&& visit) {
    if (!data.IsList()) return visit(data);
    for (const Data& item : data.items) visit(item);
  }

 private:
  std::optional<int> ReadEnum(const Data& data, const EnumTable& table);
  bool ReadNumbers(const Data& data, float* numbers, size_t least, size_t most, const char* shape);
  Ref<Tracked> Resolve(const Data& data, bool (*fits)(Tracked&), const std::type_info& wanted);

  Job* job_;
  Object* owner_;
};

}  // namespace engine
