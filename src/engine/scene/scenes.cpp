/*
 * Carries a scene from request to activation and searches what is loaded. A request only joins a
 * shared list; once a frame AdvanceLoads builds it under a root that is not yet active, holds it
 * while its waits or the caller require, then switches that root on. The active flag thus tells
 * loaded scenes from pending loads and stored templates, and the searches rely on it. Templates
 * are built once per path and then handed out again from the same state.
 */
#include "engine/scene/scenes.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/content.h"
#include "engine/scene/build.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kSceneSuffix = ".scene.yaml";
constexpr std::string_view kTemplateSuffix = ".yaml";

struct SceneState {
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::map<std::string, Ref<Object>, std::less<>> templateRoots;
  CallbackList<> loading;
  CallbackList<const std::string&> loaded;
  CallbackList<const std::string&, const std::string&> failed;
};

PerRun<SceneState> state;

// Every template that some file names after `use`.
struct UsedTemplates {
  UsedTemplates() {
    for (const std::string& path : Content::List(kTemplateSuffix)) {
      if (const Data* data = Content::ReadData(path)) Scan(*data);
    }
  }
  // Descends through all nested items, so a template used deep inside another object counts as
  // well.
  void Scan(const Data& data) {
    if (data.key == "use") paths.insert(data.text);
    for (const Data& item : data.items) Scan(item);
  }
  std::set<std::string> paths;
};

std::string SceneFile(std::string_view name) {
  return fmt::format("Stages/{}{}", name, kSceneSuffix);
}

// Gives a separate list of references, so Activate can destroy roots while walking it. Pending
// loads and templates drop out because their roots are inactive.
std::vector<Ref<Object>> LoadedRoots() {
  World& world = World::Get();
  std::vector<Ref<Object>> loaded;
  for (const auto& root : world.roots) {
    if (root->ActiveSelf() && root.get() != world.persistentRoot) loaded.emplace_back(root.get());
  }
  return loaded;
}

Ref<Object> LoadedRoot(std::string_view name) {
  for (const Ref<Object>& root : LoadedRoots()) {
    if (root->Name() == name) return root;
  }
  return nullptr;
}

// Depth first, with a parent tested before its children. An inactive object hides its whole
// subtree, even active children.
Ref<Object> FindActive(const Ref<Object>& object, std::string_view name) {
  if (!object->ActiveSelf()) return nullptr;
  if (object->Name() == name) return object;
  for (int i = 0; i < object->ChildCount(); ++i) {
    if (Ref<Object> found = FindActive(object->Child(i), name)) return found;
  }
  return nullptr;
}

bool NeedsParameters(const Data& source) {
  const Data* params = source.Find("params");
  return params && std::any_of(params->items.begin(), params->items.end(),
                               [](const Data& param) { return param.text == "required"; });
}

}  // namespace

// Marking the load done first makes a second call, or one after activation, do nothing. The entry
// stays listed until AdvanceLoads next erases finished loads.
void SceneLoad::Cancel() {
  if (std::exchange(done_, true)) return;
  Destroy(root_);
}

bool Scenes::Exists(std::string_view name) { return Content::Exists(SceneFile(name)); }

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
  return Request(std::move(name), mode, false);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name, LoadMode mode) {
  return Request(std::move(name), mode, true);
}

// The list and the caller share the load, so it outlives its removal from the list for as long as
// the caller keeps it. No file is read here.
std::shared_ptr<SceneLoad> Scenes::Request(std::string name, LoadMode mode, bool background) {
  auto load = state().loads.emplace_back(std::make_shared<SceneLoad>());
  load->name_ = std::move(name);
  load->mode_ = mode;
  load->background_ = background;
  return load;
}

void Scenes::AdvanceLoads() {
  auto& loads = state().loads;
  // Loads asked for meanwhile wait for the next frame.
  for (size_t i = 0, count = loads.size(); i < count; ++i) {
    // Callbacks raised below may request more loads and so reallocate the vector. Indexing
    // survives that, and this reference does too, since it names the load itself and not its slot.
    SceneLoad& load = *loads[i];
    // A root that is already set means an earlier frame prepared this load, so it is not built
    // twice.
    if (load.done_ || (!load.root_ && !Prepare(load))) continue;
    // A background load drops each wait once it answers true and asks the others again next frame.
    // Any other load drops all its waits unasked.
    std::erase_if(load.job_.waits, [&](const auto& ready) { return !load.background_ || ready(); });
    if (load.job_.waits.empty() && load.allowActivation_) Activate(load);
  }
  std::erase_if(loads, [](const auto& load) { return load->done_; });
}

bool Scenes::Prepare(SceneLoad& load) {
  const Data* data = Content::ReadData(SceneFile(load.name_));
  // A scene must be a list of objects; a file of another shape fails just as a missing one does,
  // and the message tells the two apart.
  if (!data || !data->IsList()) {
    load.done_ = true;
    load.failure_ =
        fmt::format("场景“{}”{}", load.name_, Exists(load.name_) ? "无法读取" : "不存在");
    Log::Error("{}", load.failure_);
    OnLoadFailed().Raise(load.name_, load.failure_);
    return false;
  }
  OnLoading().Raise();
  load.root_ = &World::Get().AddRoot(load.name_, false);
  BuildObjects(*data, *load.root_, load.job_);
  return true;
}

void Scenes::Activate(SceneLoad& load) {
  World& world = World::Get();
  // Set before any callback runs, so that a Cancel from one of them cannot destroy the scene being
  // activated.
  load.done_ = true;
  if (load.mode_ == LoadMode::Single) {
    // The new root is still inactive here, so LoadedRoots leaves it out and only the old scenes
    // go. Switching it on earlier would destroy it too.
    for (const Ref<Object>& old : LoadedRoots()) world.DestroyNow(*old);
    world.activeRoot = load.root_;
  }
  load.root_->SetActive(true);
  OnLoaded().Raise(load.name_);
}

bool Scenes::Unload(std::string_view name) {
  const Ref<Object> root = LoadedRoot(name);
  Destroy(root);
  return static_cast<bool>(root);
}

bool Scenes::SetActive(std::string_view name) {
  const Ref<Object> root = LoadedRoot(name);
  if (root) World::Get().activeRoot = root;
  return static_cast<bool>(root);
}

CallbackList<>& Scenes::OnLoading() { return state().loading; }
CallbackList<const std::string&>& Scenes::OnLoaded() { return state().loaded; }

CallbackList<const std::string&, const std::string&>& Scenes::OnLoadFailed() {
  return state().failed;
}

Ref<Object> Scenes::Template(std::string_view path) {
  auto& roots = state().templateRoots;
  if (const auto built = roots.find(path); built != roots.end()) return built->second->Child(0);
  const Data* source = Content::ReadData(fmt::format("{}{}", path, kTemplateSuffix));
  if (!source) return nullptr;

  // Listed before it is built, so that templates may refer to each other.
  Object& root = World::Get().AddRoot(std::string(path), false);
  roots.emplace(path, &root);
  // Wraps the path in a small map, so /Templates/Hint is built as an object whose use entry is
  // /Templates/Hint. The result becomes the root's first child, which is what later calls return.
  Data instance{.kind = Data::Kind::Map, .where = source->where};
  instance.items.push_back(Data::Scalar(std::string(path), source->where));
  instance.items.back().key = "use";
  Reader::Job job;
  BuildObjects(instance, root, job);
  return root.Child(0);
}

std::vector<Ref<Object>> Scenes::TopObjects() {
  std::vector<Ref<Object>> objects = World::Get().persistentRoot->Children();
  for (const Ref<Object>& root : LoadedRoots()) {
    for (const Ref<Object>& object : root->Children()) objects.push_back(object);
  }
  return objects;
}

Ref<Object> Scenes::FindObject(std::string_view name) {
  for (const Ref<Object>& top : TopObjects()) {
    if (Ref<Object> found = FindActive(top, name)) return found;
  }
  return nullptr;
}

std::vector<Ref<Component>> Scenes::Collect(Object::Test test, Inactive inactive) {
  std::vector<Ref<Component>> found;
  for (const Ref<Object>& top : TopObjects()) {
    // Only the top object's own flag is tested here; the inactive argument passes on to Collect
    // for everything beneath it.
    if (!top->ActiveSelf() && inactive == Inactive::Skip) continue;
    for (const Ref<Component>& one : top->Collect(test, true, inactive)) found.push_back(one);
  }
  return found;
}

void Scenes::CheckFile(const std::string& path) {
  static PerRun<UsedTemplates> used;
  const Data* data = Content::ReadData(path);
  if (!data) return;
  // Scene files end in .yaml as well, so the longer suffix has to be tested first.
  if (!path.ends_with(kSceneSuffix)) {
    const std::string name = path.substr(0, path.size() - kTemplateSuffix.size());
    // Template passes no parameters, so one that requires them cannot be built alone. The name is
    // the path less its suffix: A/B.yaml becomes A/B.
    if (!used().paths.contains(name) && !NeedsParameters(*data)) Template(name);
    return;
  }
  Reader::Job job;
  if (!Reader(job).Expect(*data, Data::Kind::List)) return;
  Object& root = World::Get().AddRoot(path, false);
  BuildObjects(*data, root, job);
  // The root was never activated, and it goes at once so that checking many files does not pile up
  // objects.
  World::Get().DestroyNow(root);
}

bool LoadAsset(std::string_view path, const TypeInfo& type, void* record) {
  const Data* data = Content::ReadData(fmt::format("{}.asset.yaml", path));
  if (!data) return false;
  Reader::Job job;
  Reader(job).ReadFields(*data, type, record);
  // Checks wait until the whole record is filled, as they may compare several fields. Their
  // outcome does not alter the result, which only tells whether the data could be had.
  job.RunChecks();
  return true;
}

}  // namespace engine
