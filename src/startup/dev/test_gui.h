// The developer's cheat panel: jumps to levels, hands out the props and unlocks the flags that the
// loaded room can still use.
#pragma once

#include <string>
#include <vector>

#include "shell/base/base_scene_object.h"
#include "shell/ids.h"

namespace game {

class AnimationControll;
class BaseMiniGame;
class PropArea;

class TestGUI : public BaseSceneObject {
 public:
  // Makes the panel when there is none.
  static void Init();
  static void Show();
  static void Close();
  static void ShowOrUnExpand();

  void ShowMe();
  void CloseMe();
  void ShowMeOrUnExpand();
  void ExpandOrNot() { expandToggle ? UnExpand() : Expand(); }
  // It holds the focus while it is expanded.
  void Expand();
  void UnExpand();
  void SetSelect(int index) { selectBtnIndex = index; }
  // Starts a new game at that level.
  void ToChapter(const std::string& level);

 protected:
  void OnCreate() override;
  void OnAxisPressHandle(bool left, bool right, bool up, bool down) override;
  void OnButtonDownHandle(ButtonType type) override;
  void OnButtonUpHandle(ButtonType type) override;

 private:
  // The look, from "GameSkin.asset.yaml".
  struct Skin {
    static void Describe(Type<Skin>& type);
    float fontSize = 20;
    Color button, selectedButton;
  };

  void Search();
  void DrawWindow();
  void WindowHandle();
  void DrawFixedButtons();
  void DrawPropButtons();
  void DrawUnlockButtons();
  void DrawPropButton(PropId prop);
  // Whether it fires: by a click, or by confirm while it is highlighted.
  bool DrawButton(const std::string& label);

  static inline PerRun<Ref<TestGUI>> instance;
  Skin skin_;
  bool expandToggle = false;
  std::vector<Ref<BaseMiniGame>> miniGames;
  std::vector<Ref<PropArea>> propAreas;
  std::vector<Ref<AnimationControll>> animCtls;
  int selectBtnIndex = 0;
  int totalBtnCount = 0;  // Drawn so far in this pass, and so the index of the next.
  bool isBtnPressed = false;
  bool selectionMoved_ = false;
};

}  // namespace game
