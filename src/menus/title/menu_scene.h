// The title menu. A pointing finger follows the hovered entry, and curls away before a window
// opens.
#pragma once

#include <memory>
#include <string>

#include "gameplay/skeletons/sk_anim_ctl.h"
#include "menus/options/option_window.h"
#include "shell/screens/zub_screen.h"

namespace engine {
class Graphic;
class TweenPosition;
}  // namespace engine

namespace game {

class MenuFingerAnim : public BaseObject {
 public:
  static void Describe(Type<MenuFingerAnim>& type);

  void FingerShow(Callback<> finishHandle = {});
  void FingerClose(Callback<> finishHandle = {});
  bool IsShow() const { return isShow; }
  bool IsTurning() const { return isTurning; }

  Ref<Skeleton> fingerAnim;
  AnimationName fingerOpenAnim, fingerCloseAnim, fingerEmptyAnim, fingerNormalAnim;

 protected:
  void OnCreate() override;

 private:
  void ShowFinish() { Settle(true, fingerNormalAnim, showFinishHandle); }
  void CloseFinish() { Settle(false, fingerEmptyAnim, closeFinishHandle); }
  void Settle(bool shown, const AnimationName& resting, Callback<>& finishHandle);

  std::unique_ptr<SKAnimCtl> skAnimCtl;
  bool isShow = false;
  bool isTurning = false;
  Callback<> showFinishHandle, closeFinishHandle;
};

// A mark in scene data, with no behaviour.
class MenuNode : public Component {
 public:
  static void Describe(Type<MenuNode>& type);

  std::string sceneName;
};

class MenuScene : public ZubScene {
 public:
  static void Describe(Type<MenuScene>& type);

  // The entries. All are refused while the finger turns or a level is on its way.
  void StartGame() { OpenOptions(OptionWindow::OpenType::NewGame); }
  void ContinueGame();
  void ClickSetting() { OpenOptions(OptionWindow::OpenType::Option); }
  void ClickTrophy() { OpenOptions(OptionWindow::OpenType::Trophy); }
  void ClickCredit() { OpenOptions(OptionWindow::OpenType::Credit); }
  void ClickExitGame() { OpenOptions(OptionWindow::OpenType::ExitGame); }
  void ClickSecret();

  void ConfirmExit();
  void ShowNoOpen();
  void ClickAntiBtn();
  void AndroidExit(const std::string& callName);

  // Point the hand at the widget under the pointer, and at the hovered navigation item.
  void BtnSelect();
  void OnBtnSelect();

  Ref<TweenPosition> handTween;  // Its object is the hand.
  Ref<Object> markLine;
  Ref<GotoLevel> gotoLevel;
  Ref<MenuFingerAnim> fingerAnim;
  Ref<Graphic> nameSp;
  Ref<Object> healthObj;
  Ref<Button> continueBtn;
  Ref<ZubUINavigationItemExt> continueNavItem;
  Ref<Object> antiPrivacyBtn;
  Ref<Object> serviceContactObj;

 protected:
  void OnCreate() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
  void OnButtonHandle(ButtonType type) override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
  void OnShowIng(const Values& args) override;
  void OnShowed() override;
  void OnClosing() override;

 private:
  bool IsBusy() const;
  void OpenOptions(OptionWindow::OpenType page);
  void LoadLevel(std::string level);
  void SelectEntry(const Object& entry);
  void MoveHand(Vec3 pos, bool useTween);
  void MoveHandToCachePos() { MoveHand(cacheBtnPos, false); }
  void StopHandTween();
  void UpdateBtnState();
  void OnShowFingerHandle();
  void OnLanguageChanged();
  void OnUserDataChanged() { UpdateBtnState(); }

  Vec3 cacheBtnPos;
};

}  // namespace game
