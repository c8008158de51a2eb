/*
 * Makes pages and windows from templates by name, switches the page and tracks the open windows.
 * Init comes first: it registers the templates and subscribes OnWindowState. Opening or closing a
 * window here only calls the window; the open list and currentWindow change when a window's state
 * notice reaches OnWindowState. Pages differ: ChangeSceneUI sets currentScene itself.
 */
#include "shell/screens/gui_control.h"

#include <algorithm>
#include <map>

#include "shell/screens/zub_window.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {
namespace {

// The registered screens of one kind and those made so far.
template <class Screen>
class ScreenCache {
 public:
  void Register(const std::vector<GUIControl::ScreenCfg>& cfgs, const std::string& folder,
                Ref<Object> parent) {
    parent_ = parent;
    for (const GUIControl::ScreenCfg& cfg : cfgs) {
      if (cfg.screenName == ScreenName::None) Log::Error("不能设置ScreenName为None!");
      // The first registration of a name wins: emplace leaves it in place, and the repeat is only
      // logged.
      if (!paths_.emplace(cfg.screenName, folder + "/" + cfg.resourceName).second) {
        Log::Error("重复注册ScreenName：{}", EnumName(cfg.screenName));
      }
    }
  }

  Ref<Screen> Get(ScreenName name) {
    // A failed make leaves an empty entry, so the next call tries again and logs again.
    if (!screens_[name]) screens_[name] = Make(name);
    return screens_[name];
  }

 private:
  Ref<Screen> Make(ScreenName name) {
    const auto path = paths_.find(name);
    if (path == paths_.end()) {
      Log::Error("未找到配置：{}", EnumName(name));
      return nullptr;
    }
    const Ref<Object> stored = Scenes::Template(path->second);
    if (!stored) {
      Log::Error("未找到预制:{}", path->second);
      return nullptr;
    }
    // Checked on the template, so that no useless instance is left under the parent.
    if (!stored->Get<Screen>()) {
      Log::Error("预制未添加{}脚本!", TypeOf<Screen>().name);
      return nullptr;
    }
    const Ref<Object> object = ZubTool::Instance(stored, parent_);
    object->SetLocalPosition({});
    if (std::is_same_v<Screen, ZubScene> && parent_) object->SetLayer(parent_->Layer());
    return object->Get<Screen>();
  }

  Ref<Object> parent_;
  std::map<ScreenName, std::string> paths_;
  std::map<ScreenName, Ref<Screen>> screens_;
};

PerRun<ScreenCache<ZubScene>> cacheScenes;
PerRun<ScreenCache<ZubWindow>> cacheWindows;
// In the order in which they started to show.
PerRun<std::vector<ScreenName>> showWindowList;

// Showing a listed window again does not move it to the end. Photo, then Option gives [Photo,
// Option] with Option current; when Option closes, Photo is current again.
void OnWindowState(ScreenName name, bool isShow) {
  std::vector<ScreenName>& open = showWindowList();
  if (!isShow) std::erase(open, name);
  if (isShow && !GUIControl::IsWindowShow(name)) open.push_back(name);
  GUIControl::currentWindow() = open.empty() ? ScreenName::None : open.back();
  GUIControl::On_WindowChangeHandle().Raise();
}

}  // namespace

void GUIControl::ScreenCfg::Describe(Type<ScreenCfg>& type) {
  type.Field("resourceName", &ScreenCfg::resourceName).Field("screenName", &ScreenCfg::screenName);
}

void GUIControl::Init(const ScreenProperty& property) {
  cacheScenes().Register(property.sceneCfgs, property.sceneFolder, property.sceneLayerParent);
  cacheWindows().Register(property.windowCfgs, property.windowFolder, property.windowLayerParent);
  ZubWindow::On_WindowStateHandle().Add(&OnWindowState);
}

void GUIControl::ChangeSceneUI(ScreenName state, const Values& arg) {
  if (state == currentScene()) return;
  // Set before either page is touched, so a request for the same page from inside a hook returns
  // at once.
  const ScreenName old = std::exchange(currentScene(), state);
  if (old != ScreenName::None) {
    // CloseScreen may return while its effect still plays, so both pages can be visible for a
    // while.
    if (const Ref<ZubScene> page = GetScene(old)) page->CloseScreen();
  }
  // Read again: closing the old page may have switched once more.
  if (currentScene() != ScreenName::None) {
    if (const Ref<ZubScene> page = GetScene(currentScene())) page->ShowScreen(arg);
  }
  On_SceneChangeHandle().Raise(old, state);
}

void GUIControl::OpenWindow(ScreenName name, bool SqueezeLowPriority, const Values& arg) {
  if (name == ScreenName::None) return;
  if (SqueezeLowPriority) {
    // Only the current window decides whether this one may open; the loop below then closes each
    // open window that gives way.
    if (!IsWindowCanOpen(name)) return;
    // Loops over a copy, because a close can erase the name from the list through OnWindowState.
    for (const ScreenName other : std::vector(showWindowList())) {
      if (IsWindowSqueezeOther(name, other)) CloseWindow(other);
    }
  }
  if (const Ref<ZubWindow> window = GetWindow(name)) window->ShowScreen(arg);
}

void GUIControl::CloseWindow(ScreenName name) {
  if (name == ScreenName::None) return;
  // GetWindow makes a window that was not made yet, so even a close or a priority query can create
  // one.
  if (const Ref<ZubWindow> window = GetWindow(name)) window->CloseScreen();
}

void GUIControl::CloseAllWindow() {
  for (const ScreenName name : std::vector(showWindowList())) CloseWindow(name);
}

void GUIControl::OpenOrCloseWindow(ScreenName name) {
  IsWindowShow(name) ? CloseWindow(name) : OpenWindow(name);
}

bool GUIControl::IsWindowShow(ScreenName name) {
  return std::count(showWindowList().begin(), showWindowList().end(), name) > 0;
}

bool GUIControl::IsCurrentWindow(ScreenName name) {
  return name != ScreenName::None && name == currentWindow();
}

bool GUIControl::IsWindowCanOpen(ScreenName openName) {
  if (currentWindow() != ScreenName::None) return IsWindowSqueezeOther(openName, currentWindow());
  // The extra condition for Photo counts only while no window is open.
  return openName != ScreenName::Photo || Zub::IsCanShowPhotoPiece();
}

bool GUIControl::IsWindowSqueezeOther(ScreenName openName, ScreenName otherName) {
  const Ref<ZubWindow> opening = GetWindow(openName), other = GetWindow(otherName);
  return other && other->IsConflict(opening);
}

WindowPriority GUIControl::GetWindowPriority(ScreenName name) {
  const Ref<ZubWindow> window = GetWindow(name);
  return window ? window->priority : DefaultPriority;
}

int GUIControl::GetWindowPriorityOrder(ScreenName name) {
  const Ref<ZubWindow> window = GetWindow(name);
  return window ? window->priorityOrder : 0;
}

Ref<ZubWindow> GUIControl::CurrentWindow() {
  // Without the check, GetWindow would treat None as a name to look up.
  return currentWindow() == ScreenName::None ? nullptr : GetWindow(currentWindow());
}

Ref<ZubScene> GUIControl::GetScene(ScreenName name) { return cacheScenes().Get(name); }

Ref<ZubWindow> GUIControl::GetWindow(ScreenName name) { return cacheWindows().Get(name); }

}  // namespace game
