// A window: a screen laid over the page, which takes the input focus while it is open.
#pragma once

#include <string>

#include "shell/screens/zub_screen.h"

namespace engine {
class Panel;
}

namespace game {

class ZubNavigationItem;

class ZubWindow : public ZubScreen {
 public:
  static void Describe(Type<ZubWindow>& type);

  // Raised when a window starts to show (true) and when it starts to close (false).
  static inline PerRun<CallbackList<ScreenName, bool>> On_WindowStateHandle;

  virtual void CloseByBackKey();
  void CloseByClickModal();
  bool CloseEnable() const { return _closeEnable; }
  void SetCloseEnable(bool enable) { _closeEnable = enable; }
  // Whether `other` outranks or ties this window.
  bool IsConflict(Ref<ZubWindow> other) const;

  // Those of the panel on `child`; the dimming modal goes just below.
  int Depth() const;
  std::string SortingLayerName() const;
  int SortingLayerOrder() const;

  Ref<Object> child;
  bool model = true;  // Modal.
  WindowPriority priority = WindowPriority::middle;
  int priorityOrder = 0;
  ButtonType openButtonType = ButtonType::none;  // Also closes it.
  bool closeByClickModal = false;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnShowIng(const Values& args) override;
  void OnShowed() override;
  void OnClosing() override;
  void OnClosed() override;
  void OnButtonHandle(ButtonType type) override;

  float m_UiStateThreshold = 0.9f;
  bool _closeEnable = true;
  Ref<Panel> windowPanel;
  Ref<ZubNavigationItem> m_OnShowedCurNavItem;
};

}  // namespace game
