// The pause window. It only takes the input focus: game time goes on.
#pragma once

#include <memory>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "shell/screens/zub_window.h"

namespace game {

class PauseWindow : public ZubWindow {
 public:
  static void Describe(Type<PauseWindow>& type);

  void ClickContinueBtn() { CloseByBackKey(); }
  void ClickBackToMainBtn();
  void CloseMe() { CloseByBackKey(); }
  void CloseByBackKey() override;

  Ref<Skeleton> skAnim;
  AnimationName flyInAnim, flyInNormalAnim, flyOutAnim, emptyAnim;
  Ref<Object> content;  // Shown between flying in and flying out.
  Ref<ZubNavigationItem> defaultSelectBtn;

 protected:
  void OnButtonHandle(ButtonType type) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
  void OnShowIng(const Values& args) override;
  void OnClosing() override;

 private:
  SKAnimCtl& SkAnimCtl();
  void ShowNothing();
  void FlyInFinish();
  void CloseFinish();

  std::unique_ptr<SKAnimCtl> skAnimCtl;
  bool canControl = true;
};

}  // namespace game
