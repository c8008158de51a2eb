/*
 * Keeps windows cached by name, a list of the names now shown and one backdrop, all in a single
 * record. Opening a window finds or makes it in GetWindow and then calls its ChangeUI, which does
 * not touch the list here. The list follows the showing, closing and closed events of AntiScreen,
 * hooked up by Internal_Init, so that call must come first. Each change of the list passes through
 * ListChanged, which tells listeners and then places the backdrop.
 */
#include "compliance/ui/anti_gui_control.h"

#include <algorithm>

#include "compliance/ui/anti_window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"

namespace game {

namespace {

struct Manager {
  Ref<Object> _windowLayerParent;
  // The last name is the current window. OnShowing adds a name only if it is absent, so there are
  // no duplicates.
  std::vector<std::string> showWindowList;
  // An entry may hold null, because looking up an unknown name with brackets creates one. Readers
  // test the reference, not the presence of the key.
  std::map<std::string, Ref<AntiWindow>> cacheWindows;
  std::map<std::string, AntiGUIControl::ScreenCacheCfg> cacheWindowCfgs;
  Ref<AntiDarkModal> darkModal;
  bool _isInit = false;
};
PerRun<Manager> manager;

// Listeners run first, and the backdrop is then worked out from the list as they left it.
void ListChanged() {
  AntiGUIControl::On_WindowChangeHandle().Raise();
  AntiGUIControl::UpdateDarkModal();
}

// Silent when the name is not listed, so a closing event followed by a closed event tells
// listeners once.
void Unlist(const std::string& name) {
  if (std::erase(manager().showWindowList, name) > 0) ListChanged();
}

void OnShowing(Ref<AntiScreen> screen) {
  if (!AntiGUIControl::IsWindow(screen)) return;
  // A window already listed keeps its place: with A and B shown, showing A again leaves B current.
  // Listeners are told all the same.
  if (!AntiGUIControl::IsWindowShow(screen->screenName)) {
    manager().showWindowList.push_back(screen->screenName);
  }
  ListChanged();
}

// Unlisted as soon as closing begins, so a window on its way out is no longer current.
void OnClosing(Ref<AntiScreen> screen) {
  if (AntiGUIControl::IsWindow(screen)) Unlist(screen->screenName);
}

void OnClosed(Ref<AntiScreen> screen) {
  // Its closing hook may have opened it again.
  if (!AntiGUIControl::IsWindow(screen) || screen->IsOpened()) return;
  Unlist(screen->screenName);  // `SetClose` raises no closing event.
  // Destroyed here and not in OnClosing, since the window is still in use until it has closed.
  if (screen->donotCache) AntiGUIControl::CleanWindow(screen->screenName);
}

}  // namespace

void AntiGUIControl::Internal_Init(Ref<Object> windowLayerParent) {
  // The flag is set before any work, so a second call cannot add the handlers twice.
  if (std::exchange(manager()._isInit, true)) return;
  manager()._windowLayerParent = windowLayerParent;
  AntiScreen::On_ShowingHandle().Add(&OnShowing);
  AntiScreen::On_ClosingHandle().Add(&OnClosing);
  AntiScreen::On_ClosedHandle().Add(&OnClosed);

  if (const Ref<Object> backdrop = LoadInstanceTemplate("AntiDarkModal", windowLayerParent)) {
    backdrop->SetName("DarkModal");
    ResetRectTransformOffset(*backdrop);
    manager().darkModal = backdrop->Get<AntiDarkModal>();
    // With no window listed yet, this closes the backdrop.
    UpdateDarkModal();
  }
}

bool AntiGUIControl::CheckInit() { return manager()._isInit; }

void AntiGUIControl::RegisterWindow(const ScreenCacheCfg& cfg) {
  // The first registration of a name wins; a later one is logged and dropped.
  if (!manager().cacheWindowCfgs.try_emplace(cfg.screenName, cfg).second) {
    Log::Error("重复注册ScreenName：{}", cfg.screenName);
  }
}

Ref<AntiWindow> AntiGUIControl::GetWindow(const std::string& name) {
  if (!CheckInit() || name.empty()) return nullptr;
  // A null entry falls through, and the window is made anew.
  if (const Ref<AntiWindow> cached = manager().cacheWindows[name]) return cached;

  const auto cfg = manager().cacheWindowCfgs.find(name);
  // An unregistered name serves as its own resource, so "Foo" loads "Windows/Foo".
  const std::string resource =
      cfg == manager().cacheWindowCfgs.end() ? name : cfg->second.resourceName;
  const Ref<Object> object =
      LoadInstanceTemplate("Windows/" + resource, manager()._windowLayerParent);
  if (!object) return nullptr;
  ResetPosition(*object);
  const Ref<AntiWindow> window = object->Get<AntiWindow>();
  if (!window) {
    Log::Error("{}预制未添加ZubWindow脚本!", name);
    return nullptr;
  }
  // The event handlers list windows by this name, so it must equal the cache key before the window
  // is shown.
  window->screenName = name;
  return manager().cacheWindows[name] = window;
}

void AntiGUIControl::OpenWindow(const std::string& name, bool closeCurrent, const Values& arg) {
  // The current window is closed before the new one is shown; afterwards the new one would itself
  // be current.
  if (closeCurrent) CloseCurrentWindow();
  ChangeWindow(name, true, arg);
}

void AntiGUIControl::ChangeWindow(const std::string& name, bool show, const Values& arg) {
  // Closing makes no window: a fresh one could be left standing, active and unlisted.
  const Ref<AntiWindow> window = show ? GetWindow(name) : manager().cacheWindows[name];
  if (!window) return;
  if (show) window->SetTopDepth();
  window->ChangeUI(show, arg);
}

void AntiGUIControl::CloseAllWindows() {
  // Walks a copy of the names, because closing a window removes its name from the real list.
  for (const std::string& name : CurrentWindowList()) CloseWindow(name);
}

bool AntiGUIControl::IsWindowShow(const std::string& name) {
  const auto& shown = manager().showWindowList;
  return std::find(shown.begin(), shown.end(), name) != shown.end();
}

std::string AntiGUIControl::CurrentWindowName() {
  return manager().showWindowList.empty() ? "" : manager().showWindowList.back();
}

// With nothing shown the name is empty, for which GetWindow gives null.
Ref<AntiWindow> AntiGUIControl::CurrentWindow() { return GetWindow(CurrentWindowName()); }
std::vector<std::string> AntiGUIControl::CurrentWindowList() { return manager().showWindowList; }
bool AntiGUIControl::IsWindow(Ref<AntiScreen> screen) { return bool(screen.As<AntiWindow>()); }

void AntiGUIControl::CleanWindow(const std::string& name) {
  if (const Ref<AntiWindow> window = manager().cacheWindows[name]) Destroy(&window->Owner());
  // The entry goes before Unlist tells listeners, so none of them can be handed the window being
  // destroyed.
  manager().cacheWindows.erase(name);
  Unlist(name);
}

void AntiGUIControl::CleanWindowCache() {
  // A copy, since CleanWindow erases from the real map during the loop.
  const auto cached = manager().cacheWindows;
  for (const auto& [name, window] : cached) {
    if (window && window->IsClosed() && !IsWindowShow(name)) CleanWindow(name);
  }
}

// The latest modal window gets the backdrop even if plain windows were shown after it: with modal
// A and then plain B, it goes to A.
void AntiGUIControl::UpdateDarkModal() {
  Ref<AntiWindow> lastModal;
  for (const std::string& name : manager().showWindowList) {
    const Ref<AntiWindow> window = manager().cacheWindows[name];
    if (window && window->modal) lastModal = window;
  }
  ShowDark(lastModal, bool(lastModal));
}

void AntiGUIControl::ShowDark(Ref<AntiWindow> window, bool show) {
  if (!manager().darkModal) return;
  if (show) return manager().darkModal->Show(window);
  manager().darkModal->Close();
}

Ref<Object> AntiGUIControl::LoadTemplate(const std::string& path) {
  const Ref<Object> original = Scenes::Template(path);
  if (!original) Log::Error("未找到预制:{}", path);
  return original;
}

Ref<Object> AntiGUIControl::LoadInstanceTemplate(const std::string& path, Ref<Object> parent) {
  const Ref<Object> original = LoadTemplate(path);
  return original ? Instance(original, parent) : nullptr;
}

// A clone has its original's placement already.
Ref<Object> AntiGUIControl::Instance(Ref<Object> original, Ref<Object> parent) {
  return Instantiate(original, parent);
}

// Size and anchor values are copied only where both objects have the component; otherwise the
// current object keeps its own.
void AntiGUIControl::ResetTransform(Object& current, const Object& original) {
  current.SetLocalPosition(original.LocalPosition());
  current.SetLocalAngles(original.LocalAngles());
  current.SetLocalScale(original.LocalScale());
  if (const Ref<Widget> to = current.Get<Widget>(), from = original.Get<Widget>(); to && from) {
    to->size = from->size;
  }
  if (const Ref<Anchor> to = current.Get<Anchor>(), from = original.Get<Anchor>(); to && from) {
    to->offset = from->offset;
    to->left = from->left;
    to->right = from->right;
    to->bottom = from->bottom;
    to->top = from->top;
  }
}

// An anchored object is placed by its anchor, so its insets are cleared instead of its position.
void AntiGUIControl::ResetPosition(Object& target) {
  if (target.Get<Anchor>()) return ResetRectTransformOffset(target);
  target.SetLocalPosition({});
}

void AntiGUIControl::ResetRectTransformOffset(Object& child) {
  const Ref<Anchor> anchor = child.Get<Anchor>();
  if (!anchor) return;
  anchor->offset = {};
  anchor->left = anchor->right = anchor->bottom = anchor->top = 0;
  anchor->Apply();
}

}  // namespace game
