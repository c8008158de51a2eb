// A list of calls that scene data fills and code may add to.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/value.h"

namespace engine {

class Component;
struct Data;
struct MethodInfo;
class Reader;
class Remapping;

// In scene data each entry is `Object.Method`, `Object.Class.Method` or `"Object.Method(1, Lamp)"`.
// Every object also answers to `SetActive(bool)`.
class HandlerList {
 public:
  // Adds nothing when the list holds that callback already.
  void Add(Callback<> callback);
  // Leaves the list after its first call.
  void AddOnce(Callback<> callback);
  void Remove(const Callback<>& callback);
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }

  // Calls a snapshot of the list in order, skipping targets that are gone.
  void Execute();

  void Read(Reader& reader, const Data& data);
  // A clone keeps the entries that came from data, not those added by code.
  void Remap(const Remapping& remapping);

 private:
  struct Handler {
    Ref<Tracked> target;
    const MethodInfo* method = nullptr;  // Null with a target: the object's `SetActive`.
    Values args;
    Callback<> callback;
    bool once = false;

    void Call() const;
  };
  void Add(Callback<> callback, bool once);
  void ReadEntry(Reader& reader, const Data& data);

  std::vector<Handler> handlers_;
};

}  // namespace engine
