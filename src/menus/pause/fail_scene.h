// The page shown after the finale's bad ending. Its one button winds the finale back and reloads
// it.
#pragma once

#include <memory>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "shell/screens/zub_screen.h"

namespace engine {
class Button;
}

namespace game {

class GotoLevel;

class FailScene : public ZubScene {
 public:
  static void Describe(Type<FailScene>& type);

  void ReplayAgain();

  Ref<GotoLevel> backLevel;
  Ref<Skeleton> bgAnim;
  AnimationName normalAnim, actAnim;
  Ref<Button> m_ReplayAgainBtn;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonHandle(ButtonType type) override;
  void OnShowIng(const Values& args) override;

 private:
  Routine FakePress();
  void Replay();

  std::unique_ptr<SKAnimCtl> skAnimCtl;
  bool canControl = true;
};

}  // namespace game
