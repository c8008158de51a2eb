// Loading and unloading scenes, stored templates, and searches over everything that is loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {

enum class LoadMode { Single, Additive };

// A load in progress. Loads take effect at the start of a frame, in the order they were asked for.
class SceneLoad {
 public:
  const std::string& SceneName() const { return name_; }
  // While this is false a finished load waits, with the old scene still running.
  void SetAllowActivation(bool allow) { allowActivation_ = allow; }
  // Also true once it has failed or was cancelled.
  bool IsDone() const { return done_; }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // Drops a load that has not been activated.
  void Cancel();

 private:
  friend class Scenes;
  std::string name_;
  LoadMode mode_ = LoadMode::Single;
  bool background_ = false;
  bool allowActivation_ = true;
  bool done_ = false;
  std::string failure_;
  Ref<Object> root_;
  Reader::Job job_;
};

class Scenes {
 public:
  // The scene `name` is the file "Stages/<name>.scene.yaml".
  static bool Exists(std::string_view name);
  // Takes effect at the start of the next frame.
  static std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
  // Takes effect once the scene's pictures are ready.
  static std::shared_ptr<SceneLoad> LoadInBackground(std::string name,
                                                     LoadMode mode = LoadMode::Single);
  // Destroys the scene's objects at the end of the frame. False when it is not loaded.
  static bool Unload(std::string_view name);

  // Chooses the scene that receives objects made without a parent. False when it is not loaded.
  static bool SetActive(std::string_view name);

  // Before a scene's objects are built, while the old scene still runs.
  static CallbackList<>& OnLoading();
  // After the new objects were created and enabled, before they start.
  static CallbackList<const std::string&>& OnLoaded();
  // With the scene's name and the reason, which has been logged.
  static CallbackList<const std::string&, const std::string&>& OnLoadFailed();

  // The stored template "<path>.yaml" as a dormant object for `Instantiate`; none, without a log
  // line, when there is no such file.
  static Ref<Object> Template(std::string_view path);

  // The top objects of every loaded scene, those that persist first.
  static std::vector<Ref<Object>> TopObjects();
  // The first active object of that name.
  static Ref<Object> FindObject(std::string_view name);
  // Components on active objects, in tree order.
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return Object::Cast<T>(Collect(&Object::Is<T>, inactive));
  }
  template <class T>
  static Ref<T> Find() {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  // Builds a scene or template file without running it, reporting all that is wrong in it. A
  // template that other files `use` is checked through them instead.
  static void CheckFile(const std::string& path);

 private:
  friend class Runtime;
  static std::shared_ptr<SceneLoad> Request(std::string name, LoadMode mode, bool background);
  static void AdvanceLoads();
  static bool Prepare(SceneLoad& load);
  static void Activate(SceneLoad& load);
  static std::vector<Ref<Component>> Collect(Object::Test test, Inactive inactive);
};

// Reads the record in "<path>.asset.yaml". False, without a log line, when there is no such file.
bool LoadAsset(std::string_view path, const TypeInfo& type, void* record);

template <Record T>
bool LoadAsset(std::string_view path, T& record) {
  return LoadAsset(path, TypeOf<T>(), &record);
}

}  // namespace engine
